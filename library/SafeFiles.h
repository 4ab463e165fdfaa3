// Whole-file reads and writes that never leave half a file, built on the single steps of a
// FileSystem: a new or rewritten file is written beside its place, flushed, and renamed into it.
// What failed is told as a SystemError naming the file (and any temporary file left behind).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FileResult.h"
#include "FileStamp.h"
#include "FileSystem.h"

// A whole file and the stamp it was read with (size and time, not yet its hash).
struct FileContent {
    std::string bytes;
    FileStamp stamp;
};

// A file put in place. `unsynced` is empty when the folder was flushed to disk too; else it is
// why not: the new content is in place, but may not survive a power cut.
struct FileReplaced {
    FileStamp stamp; // of the new file, hashed
    std::optional<SystemError> unsynced;
};

class SafeFiles {
public:
    // A save's temporary file is this prefix, twelve lower-case hex digits and this suffix; it
    // never ends in ".pz", so an interrupted save never shows up as a category.
    static constexpr const char* kTempPrefix = ".gallowby-save-";
    static constexpr const char* kTempSuffix = ".tmp";
    static bool IsTemporaryName(const std::string& name);

    // The most a file read or written here may hold. Far above any real library (the shipped
    // files hold a few kilobytes each), it keeps a file that is huge or still growing from taking
    // the memory and the minutes a read of it would: such a file is refused (EFBIG) before it is
    // read, and no save writes one.
    static constexpr std::uint64_t kMaxFileBytes = 64 * 1024 * 1024;
    static constexpr const char* kTooLargeReason =
        "larger than 64 MB, the most a category file may hold";

    // REQUIRES: `fileSystem` is not null.
    explicit SafeFiles(std::shared_ptr<FileSystem> fileSystem);

    // True when something (a file, a folder, a dangling link) is at `path`, and when the system
    // cannot tell: nothing is ever created over what may be there.
    bool Exists(const std::string& path) const;

    // The whole content of the regular file at `path`; fails for anything else (ENOMEM when it
    // does not fit in memory, EFBIG when it holds more than `maxBytes`: then no more than that
    // is ever read). Never waits on what is not a file (a FIFO, a device, a socket).
    FileResult<FileContent> ReadAll(const std::string& path,
                                    std::uint64_t maxBytes = kMaxFileBytes) const;

    // Creates a new file holding `content`; fails when anything already is at `path`. The file
    // appears whole or not at all.
    FileResult<> CreateNew(const std::string& path, const std::string& content) const;

    // Replaces the file at `path` with `content` so that at every moment either the whole old or
    // the whole new content is on disk; a file that was there keeps its permissions. On failure
    // the old file is untouched, and no temporary file stays unless the folder refuses to let it
    // be removed. Content larger than kMaxFileBytes is not written (EFBIG).
    FileResult<FileReplaced> Replace(const std::string& path, const std::string& content) const;

    // Renames `from` to `to` but never replaces anything at `to` (EEXIST then), also on file
    // systems without a rename that promises so.
    FileResult<> RenameNoReplace(const std::string& from, const std::string& to) const;

    // Makes `folder` with `mode` (as far as the umask lets it) and every missing folder above it
    // with the same mode; succeeds when a folder is already there, fails (ENOTDIR) when something
    // else is.
    FileResult<> MakeFolders(const std::string& folder, unsigned mode) const;

    // Deletes the file at `path`; refuses a folder (EISDIR).
    FileResult<> Remove(const std::string& path) const;

    // Removes the temporary files that saves in `folder` left behind (killed part-way, or a
    // removal the folder refused) once they are older than `minimumAgeSeconds`, so that a save
    // running right now in another copy of the game keeps its own. Returns a line per file that
    // could not be removed.
    std::vector<std::string> RemoveStaleTemporaries(const std::string& folder,
                                                    int minimumAgeSeconds) const;

private:
    // `path`'s content, written, flushed and closed under a temporary name beside it; that name.
    FileResult<std::string> WriteTemporary(const std::string& path, const std::string& content,
                                           FileStamp& stamp) const;
    FileResult<> WriteAll(int fd, const std::string& path, const std::string& content) const;
    // Adds to `error` what stays behind when the temporary file cannot be removed again.
    SystemError Discard(const std::string& temporary, SystemError error) const;
    FileResult<> Move(const std::string& from, const std::string& to) const;

    std::shared_ptr<FileSystem> fileSystem_;
};
