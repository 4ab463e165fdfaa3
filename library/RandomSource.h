// The program's one pseudo-random source: seeded once (from the clock by the program, with a fixed
// seed by the tests), yielding values r with 0 <= r < 1. The same seed gives the same sequence.
#pragma once

#include <cstdint>

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);
    // Returns a uniformly distributed value in [0, 1).
    double Next();
    // Returns a uniformly distributed whole number in [0, n). REQUIRES: n > 0.
    std::uint64_t Below(std::uint64_t n);
    // implementation's choice of generator
};
