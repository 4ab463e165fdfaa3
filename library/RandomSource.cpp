#include "RandomSource.h"

#include <chrono>

RandomSource::RandomSource(std::uint64_t seed) : engine_(seed) {}

std::uint64_t RandomSource::ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

std::uint64_t RandomSource::Below(std::uint64_t n) {
    // Rejecting the few values below 2^64 mod n keeps every residue equally likely; a plain
    // floor(n * r) would skip positions once n outgrows the precision of r.
    const std::uint64_t threshold = (0 - n) % n;
    for (;;) {
        const std::uint64_t value = engine_();
        if (value >= threshold) {
            return value % n;
        }
    }
}
