// The operating system's files and folders, one call each, as the library, the start-up and the
// player's folder use them. Nothing else in the program touches files, so a test can wrap a real
// file system and make any single step fail (see SafeFiles for what is built on these steps).
// Paths are byte strings as on disk. PosixFileSystem is the real one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FileResult.h"

// What a path or a folder entry is.
enum class FileKind {
    Regular,
    Folder,
    Link,    // only when links are not followed
    Other,   // a device, a FIFO, a socket
    Unknown, // a folder listing that does not say; look at the path to know
};

struct FileInfo {
    FileKind kind = FileKind::Unknown;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // since the epoch
    unsigned mode = 0;           // the permission bits, as chmod takes them
};

struct FolderEntry {
    std::string name; // without the folder
    FileKind kind;    // as the listing says: a link is Link, and some file systems say Unknown
};

class FileSystem {
public:
    enum class Links { Follow, DoNotFollow };
    enum class LockWait { Wait, DoNotWait };
    enum class LockTarget { FileMadeWhenMissing, Existing };

    virtual ~FileSystem() = default;

    // Folders.
    // Every entry but "." and "..", in no particular order.
    virtual FileResult<std::vector<FolderEntry>> ListFolder(const std::string& folder) = 0;
    // One folder, whose parent must exist; fails with EEXIST when anything is at `folder`.
    virtual FileResult<> MakeFolder(const std::string& folder, unsigned mode) = 0;
    // A new folder `prefix` + six characters that no other folder has, private to the user
    // (0700); its path.
    virtual FileResult<std::string> MakeUniqueFolder(const std::string& prefix) = 0;
    // An empty folder.
    virtual FileResult<> RemoveFolder(const std::string& folder) = 0;
    // Flushes the folder's entries to disk, so that a rename or creation in it lasts.
    virtual FileResult<> SyncFolder(const std::string& folder) = 0;
    // Succeeds when this user may create and remove files in `folder`.
    virtual FileResult<> CheckCanChange(const std::string& folder) = 0;

    // Paths.
    virtual FileResult<FileInfo> Inspect(const std::string& path, Links links) = 0;
    // Puts `from` at `to`, replacing what is there.
    virtual FileResult<> Rename(const std::string& from, const std::string& to) = 0;
    // Puts `from` at `to` only when nothing is there (EEXIST otherwise); EINVAL, ENOSYS or
    // EOPNOTSUPP where the file system cannot promise that.
    virtual FileResult<> RenameNoReplace(const std::string& from, const std::string& to) = 0;
    // A second name `to` for the file `from`; EEXIST when anything is at `to`.
    virtual FileResult<> Link(const std::string& from, const std::string& to) = 0;
    // Removes a name that is not a folder.
    virtual FileResult<> RemoveFile(const std::string& path) = 0;

    // Open files, by descriptor. The caller closes every descriptor it was given, also after a
    // failure, and names the file itself in what it tells.
    // A new file (EEXIST when anything is at `path`), for writing.
    virtual FileResult<int> OpenNew(const std::string& path, unsigned mode) = 0;
    // For reading; never waits, also not for a FIFO or a device.
    virtual FileResult<int> OpenForReading(const std::string& path) = 0;
    // Up to `size` bytes; 0 at the end of the file.
    virtual FileResult<std::size_t> Read(int fd, char* buffer, std::size_t size) = 0;
    // Up to `size` bytes; the number taken, which may be fewer.
    virtual FileResult<std::size_t> Write(int fd, const char* data, std::size_t size) = 0;
    virtual FileResult<FileInfo> InspectOpen(int fd) = 0;
    virtual FileResult<> SetMode(int fd, unsigned mode) = 0;
    // Flushes the file's content to disk.
    virtual FileResult<> SyncFile(int fd) = 0;
    // Releases the descriptor even when it fails; a failure may report a write that was deferred.
    virtual FileResult<> Close(int fd) = 0;

    // Locks. Opens what is at `path`, a folder or a file (with FileMadeWhenMissing an empty file,
    // private to the user, is made when nothing is there), and holds it locked against every
    // other OpenLocked of it, in this or another process, until the descriptor is closed or the
    // process ends, however it ends. Fails with EWOULDBLOCK when another holds it and `wait` is
    // DoNotWait.
    virtual FileResult<int> OpenLocked(const std::string& path, LockWait wait,
                                       LockTarget target) = 0;
};
