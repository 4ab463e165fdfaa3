// The program's one pseudo-random source: seeded once (from the clock by the program, with a fixed
// seed by the tests), yielding whole numbers below a bound. The same seed gives the same sequence
// on every machine: the generator is the standard's mt19937_64, whose output the standard fixes,
// and the conversions below are our own rather than the library's distributions.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);

    // A seed that differs from run to run, taken from the clock.
    static std::uint64_t ClockSeed();

    // Returns a uniformly distributed whole number in [0, n). REQUIRES: n > 0.
    std::uint64_t Below(std::uint64_t n);

private:
    std::mt19937_64 engine_;
};
