#include <gtest/gtest.h>

#include "PlayerText.h"

namespace {

struct FillCase {
    const char* pattern;
    std::vector<std::string> values;
    std::optional<int> count;
    const char* english;
};

class PlayerTextEnglish : public ::testing::TestWithParam<FillCase> {};

TEST_P(PlayerTextEnglish, FillsCountAndValuesInOnePass) {
    const FillCase& c = GetParam();
    EXPECT_EQ((PlayerText{c.pattern, c.count, c.values}.English()), c.english);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerTextEnglish,
    ::testing::Values(FillCase{"%n Letters found! You get %1 points.",
                               {"100"},
                               2,
                               "2 Letters found! You get 100 points."},
                      FillCase{"%n Letters found!", {}, 1, "1 Letters found!"},
                      // A value that looks like a marker is not filled again.
                      FillCase{"%1 and %2", {"%2", "b"}, std::nullopt, "%2 and b"},
                      // Markers in any order, and one without a value, which stays.
                      FillCase{"%2-%1-%3", {"a", "b"}, std::nullopt, "b-a-%3"},
                      // Without a count, %n is left for whoever translates it.
                      FillCase{"%n left", {}, std::nullopt, "%n left"},
                      FillCase{"100%", {}, std::nullopt, "100%"}));

} // namespace
