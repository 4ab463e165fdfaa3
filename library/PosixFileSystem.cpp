/*
 * Implements FileSystem on POSIX calls. Each failure becomes a SystemError carrying errno, the
 * path (empty for a descriptor) and its text, through Failure or Checked. The KindOf overloads and
 * InfoOf translate stat results and folder entries into the program's types. Every descriptor is
 * opened with O_CLOEXEC. Read, Write and the lock retry when a signal interrupts them.
 */
#include "PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The failure of the call that just returned, about `path` ("" for a descriptor).
SystemError Failure(const std::string& path) {
    // errno is saved before strerror or any other call can change it.
    const int number = errno;
    return {number, path, std::strerror(number)};
}

// Success, or the failure of a call that returned `result`.
FileResult<> Checked(int result, const std::string& path) {
    // For calls that return 0 on success and -1 with errno on failure.
    if (result != 0) {
        return Failure(path);
    }
    return {};
}

FileKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::Regular;
    }
    if (S_ISDIR(mode)) {
        return FileKind::Folder;
    }
    // A link shows up only from lstat; a device, FIFO or socket is Other.
    return S_ISLNK(mode) ? FileKind::Link : FileKind::Other;
}

FileKind KindOf(unsigned char type) {
    switch (type) {
    case DT_REG:
        return FileKind::Regular;
    case DT_DIR:
        return FileKind::Folder;
    case DT_LNK:
        return FileKind::Link;
    // The file system did not fill `d_type`, so the caller must inspect the path itself.
    case DT_UNKNOWN:
        return FileKind::Unknown;
    default:
        return FileKind::Other;
    }
}

FileInfo InfoOf(const struct stat& st) {
    // 2 s and 5 ns give 2000000005 ns. The mask keeps the permission, setuid, setgid and sticky
    // bits and drops the type bits.
    return {KindOf(st.st_mode), static_cast<std::uint64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            static_cast<unsigned>(st.st_mode & 07777)};
}

} // namespace

FileResult<std::vector<FolderEntry>> PosixFileSystem::ListFolder(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return Failure(folder);
    }
    std::vector<FolderEntry> entries;
    // readdir returns null both at the end and on an error, so errno is reset before each call to
    // tell them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            entries.push_back({std::string(name), KindOf(entry->d_type)});
        }
        errno = 0;
    }
    // Saved before closedir, which may set errno.
    const int error = errno;
    ::closedir(dir);
    if (error != 0) {
        return SystemError{error, folder, std::strerror(error)};
    }
    return entries;
}

FileResult<> PosixFileSystem::MakeFolder(const std::string& folder, unsigned mode) {
    return Checked(::mkdir(folder.c_str(), static_cast<mode_t>(mode)), folder);
}

FileResult<std::string> PosixFileSystem::MakeUniqueFolder(const std::string& prefix) {
    // mkdtemp rewrites the six X characters in place in the string's own buffer.
    std::string path = prefix + "XXXXXX";
    if (::mkdtemp(path.data()) == nullptr) {
        return Failure(prefix);
    }
    return path;
}

FileResult<> PosixFileSystem::RemoveFolder(const std::string& folder) {
    return Checked(::rmdir(folder.c_str()), folder);
}

FileResult<> PosixFileSystem::SyncFolder(const std::string& folder) {
    // Opened only to fsync the folder; O_DIRECTORY makes a path that is not a folder fail.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Failure(folder);
    }
    // The close result is ignored; only the sync result counts.
    const FileResult<> synced = Checked(::fsync(fd), folder);
    ::close(fd);
    return synced;
}

FileResult<> PosixFileSystem::CheckCanChange(const std::string& folder) {
    // Creating and removing entries needs both write and search permission on the folder.
    return Checked(::access(folder.c_str(), W_OK | X_OK), folder);
}

FileResult<FileInfo> PosixFileSystem::Inspect(const std::string& path, Links links) {
    struct stat st {};
    const int result =
        links == Links::Follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (result != 0) {
        return Failure(path);
    }
    return InfoOf(st);
}

FileResult<> PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    // A failure names the destination.
    return Checked(::rename(from.c_str(), to.c_str()), to);
}

FileResult<> PosixFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // Name what stands in the way, else what was to be moved.
        return Failure(errno == EEXIST ? to : from);
    }
    return {};
}

FileResult<> PosixFileSystem::Link(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) != 0) {
        return Failure(errno == EEXIST ? to : from);
    }
    return {};
}

FileResult<> PosixFileSystem::RemoveFile(const std::string& path) {
    return Checked(::unlink(path.c_str()), path);
}

FileResult<int> PosixFileSystem::OpenNew(const std::string& path, unsigned mode) {
    // O_EXCL with O_CREAT fails with EEXIST for anything at `path`, a dangling link included.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                          static_cast<mode_t>(mode));
    if (fd < 0) {
        return Failure(path);
    }
    return fd;
}

FileResult<int> PosixFileSystem::OpenForReading(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting for a FIFO's writer; reads on such a descriptor may
    // then fail with EAGAIN rather than wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return Failure(path);
    }
    return fd;
}

FileResult<std::size_t> PosixFileSystem::Read(int fd, char* buffer, std::size_t size) {
    for (;;) {
        // Retried only on EINTR; a short count is returned as it is for the caller to loop on.
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            return Failure("");
        }
    }
}

FileResult<std::size_t> PosixFileSystem::Write(int fd, const char* data, std::size_t size) {
    for (;;) {
        const ssize_t n = ::write(fd, data, size);
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            return Failure("");
        }
    }
}

FileResult<FileInfo> PosixFileSystem::InspectOpen(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return Failure("");
    }
    return InfoOf(st);
}

FileResult<> PosixFileSystem::SetMode(int fd, unsigned mode) {
    return Checked(::fchmod(fd, static_cast<mode_t>(mode)), "");
}

FileResult<> PosixFileSystem::SyncFile(int fd) {
    return Checked(::fsync(fd), "");
}

FileResult<> PosixFileSystem::Close(int fd) {
    // Not retried on EINTR: the descriptor counts as released either way, and a second close could
    // hit a descriptor reused meanwhile.
    return Checked(::close(fd), "");
}

FileResult<int> PosixFileSystem::OpenLocked(const std::string& path, LockWait wait,
                                            LockTarget target) {
    // Never waits to open: a FIFO put where the lock file should be is taken as it is.
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // Opened first without O_CREAT, so that an existing folder can be opened too.
    int fd = ::open(path.c_str(), kFlags);
    // Made, private to the user, only when nothing is there and the caller asked for it.
    if (fd < 0 && errno == ENOENT && target == LockTarget::FileMadeWhenMissing) {
        fd = ::open(path.c_str(), kFlags | O_CREAT, 0600);
    }
    if (fd < 0) {
        return Failure(path);
    }
    // flock, not fcntl's record locks: those go with any descriptor of the file the process
    // closes, and do not lock a folder.
    const int operation = LOCK_EX | (wait == LockWait::DoNotWait ? LOCK_NB : 0);
    // With LOCK_NB a held lock fails with EWOULDBLOCK; a wait cut short by a signal starts again.
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR) {
            // Taken before close, so the flock failure's errno is the one reported.
            const SystemError error = Failure(path);
            ::close(fd);
            return error;
        }
    }
    return fd;
}
