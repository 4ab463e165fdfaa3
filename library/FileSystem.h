// Every file access of the library goes through this interface, so that tests can make any single
// step fail and check that nothing is lost. Paths are byte strings (the folder followed by '/' and
// the file name as it stands on disk); PosixFileSystem is the real one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FileStamp.h"

// How a replacement ended. `reason` names the file and what the system said, in UTF-8 (empty on
// success); `leftover` is set when a temporary file could not be removed again and says where.
struct ReplaceResult {
    enum class Outcome {
        Replaced,         // the new content is in place and flushed to disk
        ReplacedUnsynced, // the new content is in place, but the folder could not be flushed
        NotReplaced,      // the old file is untouched
    };
    Outcome outcome = Outcome::NotReplaced;
    std::string reason;
    std::string leftover;
    FileStamp stamp; // of the new file, unless NotReplaced
};

class FileSystem {
public:
    // The most a category file may hold. Far above any real library (the shipped files hold a few
    // kilobytes each), it keeps a file that is huge or still growing from taking the memory and
    // the minutes a read of it would: such a file is refused before it is read, and no save
    // writes one.
    static constexpr std::uint64_t kMaxFileBytes = 64 * 1024 * 1024;
    static constexpr const char* kTooLargeReason =
        "larger than 64 MB, the most a category file may hold";

    virtual ~FileSystem() = default;

    // Names (without folder) of the regular files in `folder` whose name ends in ".pz" exactly
    // (lower case), sorted by byte value. The temporary files of a save never end in ".pz".
    // `skipped`, when given, receives a line per "*.pz" entry that is not a regular file.
    virtual std::vector<std::string> ListCategoryFiles(const std::string& folder,
                                                       std::vector<std::string>* skipped) = 0;
    std::vector<std::string> ListCategoryFiles(const std::string& folder) {
        return ListCategoryFiles(folder, nullptr);
    }

    // True when something (a file, a folder, a dangling link) is at `path`.
    virtual bool Exists(const std::string& path) = 0;

    // The whole content of the regular file at `path`; nullopt when it cannot be read to the end,
    // or when it holds more than kMaxFileBytes (then no more than that is ever read).
    // `stamp` receives the size and time the content was read with (not its hash); `reason` why
    // it could not be read.
    virtual std::optional<std::string> ReadAll(const std::string& path, FileStamp* stamp,
                                               std::string* reason) = 0;
    std::optional<std::string> ReadAll(const std::string& path) {
        return ReadAll(path, nullptr, nullptr);
    }

    // Creates a new file holding `content`; fails (false) when anything already is at `path`. The
    // file appears whole or not at all. `reason` says why it failed.
    virtual bool CreateNew(const std::string& path, const std::string& content,
                           std::string* reason) = 0;
    bool CreateNew(const std::string& path, const std::string& content) {
        return CreateNew(path, content, nullptr);
    }

    // Replaces the file at `path` with `content` so that at every moment either the whole old or
    // the whole new content is on disk: temporary file in the same folder, checked writes, fsync,
    // rename over the old file, fsync of the folder. On failure before the rename the old file is
    // untouched, and no temporary file stays unless the folder refuses to let it be removed.
    // Content larger than kMaxFileBytes is not written.
    virtual ReplaceResult ReplaceAtomically(const std::string& path,
                                            const std::string& content) = 0;

    // Renames `from` to `to` but never replaces an existing `to`. Error number of NumberedError on
    // failure (0 when it succeeded); `reason` says what the system said.
    virtual int RenameNoReplace(const std::string& from, const std::string& to,
                                std::string* reason) = 0;

    // Deletes the file; error number (0 on success) and the system's reason.
    virtual int Remove(const std::string& path, std::string* reason) = 0;

    // Removes the temporary files that saves in `folder` left behind (killed part-way, or a
    // removal the folder refused) once they are older than `minimumAgeSeconds`, so that a save
    // running right now in another copy of the game keeps its own. Returns a line per file that
    // could not be removed.
    virtual std::vector<std::string> RemoveStaleTemporaries(const std::string& folder,
                                                            int minimumAgeSeconds) = 0;
};
