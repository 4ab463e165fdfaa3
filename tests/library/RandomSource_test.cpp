/*
 * Checks that RandomSource's Below is fixed by its seed: two sources seeded alike give the same
 * thousand draws, a neighbouring seed differs at least once, and for each tested n every value
 * below n appears within 40·n draws.
 */
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RandomSource, SameSeedSameSequenceOtherSeedOtherSequence) {
    RandomSource a(123), b(123), c(124);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const auto x = a.Below(1000000);
        EXPECT_EQ(x, b.Below(1000000));
        differs = differs || x != c.Below(1000000);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomSource, BelowCoversEveryValueAndNothingElse) {
    RandomSource random(5);
    for (std::uint64_t n : {1ull, 2ull, 7ull, 32767ull}) {
        std::vector<int> hits(n);
        for (std::uint64_t i = 0; i < n * 40; ++i) {
            const auto v = random.Below(n);
            ASSERT_LT(v, n);
            hits[v]++;
        }
        for (std::uint64_t v = 0; v < n; ++v) {
            EXPECT_GT(hits[v], 0) << v << " of " << n << " never came up";
        }
    }
}
