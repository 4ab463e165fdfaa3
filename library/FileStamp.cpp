#include "FileStamp.h"

#include <bit>
#include <cstring>

namespace {

// A 64-bit hash with four independent lanes, so that hashing keeps pace with reading a large
// category from the page cache. It only has to tell one version of a file from the next, not
// resist anyone choosing the bytes.
constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;

std::uint64_t Load64(const char* p) {
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t input) {
    return std::rotl(lane + input * kPrime2, 31) * kPrime1;
}

} // namespace

std::uint64_t FileStamp::HashOf(std::string_view bytes) {
    const char* p = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    std::uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    for (; i + 32 <= size; i += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            lanes[lane] = Round(lanes[lane], Load64(p + i + 8 * lane));
        }
    }
    std::uint64_t h = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) +
                      std::rotl(lanes[3], 18);
    h += size;
    for (; i + 8 <= size; i += 8) {
        h ^= Round(0, Load64(p + i));
        h = std::rotl(h, 27) * kPrime1 + kPrime4;
    }
    for (; i < size; ++i) {
        h ^= static_cast<unsigned char>(p[i]) * kPrime5;
        h = std::rotl(h, 11) * kPrime1;
    }
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}
