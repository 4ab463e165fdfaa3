#pragma once

#include <cstdint>
#include <string_view>

// What the game knew of a file when it last read or wrote it: enough to tell whether another
// program has changed it since. The hash covers the bytes, since a quick edit can keep both the
// size and a coarse modification time. A read leaves it to the reader to hash the bytes (a
// category does so only when it is about to compare or to let go of them), so that start-up
// reads each file once.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t hash = 0;
    bool hashed = false;

    static std::uint64_t HashOf(std::string_view bytes);
};
