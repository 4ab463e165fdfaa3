#include "PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>
#include <random>

#include "NumberedError.h"

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool EndsWithPz(const std::string& name) {
    return name.size() >= 3 && name.compare(name.size() - 3, 3, ".pz") == 0;
}

int ErrorNumberOf(int error) {
    switch (error) {
    case ENOENT:
        return ErrorNumber::FileNotFound;
    case EEXIST:
    case ENOTEMPTY:
        return ErrorNumber::FileAlreadyExists;
    default:
        return ErrorNumber::PathAccessError;
    }
}

// "<path>: <what the system said>", from errno as the failed call left it.
std::string Reason(const std::string& path, int error = errno) {
    return path + ": " + std::strerror(error);
}

void Tell(std::string* reason, std::string text) {
    if (reason != nullptr) {
        *reason = std::move(text);
    }
}

std::int64_t ModifiedNs(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// A name that no other save picks at the same time; O_EXCL settles any clash.
std::string TemporaryName() {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string name = PosixFileSystem::kTempPrefix;
    auto value = generator();
    for (int i = 0; i < 12; ++i, value >>= 4) {
        name += digits[value & 0xF];
    }
    return name + PosixFileSystem::kTempSuffix;
}

} // namespace

bool PosixFileSystem::IsTemporaryName(const std::string& name) {
    const std::string_view prefix = kTempPrefix;
    const std::string_view suffix = kTempSuffix;
    if (name.size() != prefix.size() + 12 + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::vector<std::string> PosixFileSystem::ListCategoryFiles(const std::string& folder,
                                                            std::vector<std::string>* skipped) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (!EndsWithPz(name)) {
            continue;
        }
        // The entry's type, where the file system gives it, saves a stat per file; links and
        // unknown types are followed to see what they point at.
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            regular = fstatat(dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (regular) {
            names.push_back(std::move(name));
        } else if (skipped != nullptr) {
            skipped->push_back(name + " is not a file");
        }
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    if (skipped != nullptr) {
        std::sort(skipped->begin(), skipped->end());
    }
    return names;
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat st {};
    // Anything that is not plainly absent counts as there, so that nothing is ever created over
    // it (a dangling link, a folder we may not search).
    return lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

std::optional<std::string> PosixFileSystem::ReadAll(const std::string& path, FileStamp* stamp,
                                                    std::string* reason) {
    // O_NONBLOCK keeps a FIFO named like a category from blocking the load; it is refused below.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        Tell(reason, Reason(path));
        return std::nullopt;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Tell(reason, path + ": not a regular file");
        close(fd);
        return std::nullopt;
    }
    constexpr std::size_t kMax = kMaxFileBytes;
    if (static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0)) > kMax) {
        Tell(reason, path + ": " + kTooLargeReason);
        close(fd);
        return std::nullopt;
    }
    std::string data;
    std::size_t used = 0;
    try {
        // One byte more than the size, so that a file read whole needs no second buffer.
        data.resize(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1);
        for (;;) {
            if (used == data.size()) {
                // A file that grows while it is read is read no further than the limit.
                if (used > kMax) {
                    Tell(reason, path + ": " + kTooLargeReason);
                    close(fd);
                    return std::nullopt;
                }
                data.resize(std::min(data.size() * 2, kMax + 1));
            }
            const ssize_t n = ReadSome(fd, data.data() + used, data.size() - used);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                Tell(reason, Reason(path));
                close(fd);
                return std::nullopt;
            }
            if (n == 0) {
                break;
            }
            used += static_cast<std::size_t>(n);
        }
    } catch (const std::bad_alloc&) {
        Tell(reason, path + ": too big to hold in memory");
        close(fd);
        return std::nullopt;
    }
    // The stamp after the read: a change made while reading then shows at the next save.
    struct stat after {};
    const bool stamped = fstat(fd, &after) == 0;
    close(fd);
    data.resize(used);
    if (stamp != nullptr) {
        *stamp = {static_cast<std::uint64_t>(used), stamped ? ModifiedNs(after) : 0, 0, false};
    }
    return data;
}

bool PosixFileSystem::CreateNew(const std::string& path, const std::string& content,
                                std::string* reason) {
    const Temporary temp = WriteTemporary(path, content);
    if (temp.path.empty()) {
        Tell(reason, temp.leftover.empty() ? temp.reason : temp.reason + "; " + temp.leftover);
        return false;
    }
    if (MoveWithoutReplacing(temp.path, path) != 0) {
        std::string why = Reason(path);
        const std::string leftover = Discard(temp.path);
        Tell(reason, leftover.empty() ? why : why + "; " + leftover);
        return false;
    }
    if (SyncFolder(FolderOf(path)) != 0) {
        Tell(reason, Reason(FolderOf(path)));
        return false;
    }
    return true;
}

ReplaceResult PosixFileSystem::ReplaceAtomically(const std::string& path,
                                                 const std::string& content) {
    ReplaceResult result;
    if (content.size() > kMaxFileBytes) {
        result.reason = path + ": " + kTooLargeReason;
        return result;
    }
    const Temporary temp = WriteTemporary(path, content);
    if (temp.path.empty()) {
        result.reason = temp.reason;
        result.leftover = temp.leftover;
        return result;
    }
    if (RenameOver(temp.path, path) != 0) {
        result.reason = Reason(path);
        result.leftover = Discard(temp.path);
        return result;
    }
    result.stamp = temp.stamp;
    if (SyncFolder(FolderOf(path)) != 0) {
        result.outcome = ReplaceResult::Outcome::ReplacedUnsynced;
        result.reason = Reason(FolderOf(path));
        return result;
    }
    result.outcome = ReplaceResult::Outcome::Replaced;
    return result;
}

int PosixFileSystem::RenameNoReplace(const std::string& from, const std::string& to,
                                     std::string* reason) {
    if (MoveWithoutReplacing(from, to) != 0) {
        const int error = errno;
        Tell(reason, Reason(error == EEXIST ? to : from, error));
        return ErrorNumberOf(error);
    }
    // The rename has happened; a failed folder sync only weakens its durability.
    SyncFolder(FolderOf(to));
    if (FolderOf(from) != FolderOf(to)) {
        SyncFolder(FolderOf(from));
    }
    return 0;
}

int PosixFileSystem::Remove(const std::string& path, std::string* reason) {
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        Tell(reason, Reason(path, EISDIR));
        return ErrorNumber::PathAccessError;
    }
    if (RemoveFile(path) != 0) {
        const int error = errno;
        Tell(reason, Reason(path, error));
        return ErrorNumberOf(error);
    }
    SyncFolder(FolderOf(path));
    return 0;
}

std::vector<std::string> PosixFileSystem::RemoveStaleTemporaries(const std::string& folder,
                                                                 int minimumAgeSeconds) {
    std::vector<std::string> failures;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return failures;
    }
    const std::time_t cutoff = std::time(nullptr) - minimumAgeSeconds;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st {};
        // Only our own names, only plain files, and never one a save may still be writing.
        if (!IsTemporaryName(name) ||
            fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_mtim.tv_sec > cutoff) {
            continue;
        }
        const std::string path = folder + "/" + name;
        if (RemoveFile(path) != 0) {
            failures.push_back(Reason(path));
        }
    }
    closedir(dir);
    std::sort(failures.begin(), failures.end());
    return failures;
}

PosixFileSystem::Temporary PosixFileSystem::WriteTemporary(const std::string& path,
                                                           const std::string& content) {
    const std::string folder = FolderOf(path);
    Temporary temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp.path = folder + "/" + TemporaryName();
        fd = OpenNew(temp.path);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        temp.reason = Reason(folder);
        temp.path.clear();
        return temp;
    }
    // A rewritten category keeps the permissions its file had.
    struct stat old {};
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        fchmod(fd, old.st_mode & 07777);
    }
    bool written = WriteAll(fd, content) && SyncFile(fd) == 0;
    if (!written) {
        temp.reason = Reason(path);
    }
    // The rename keeps the modification time, so the file's stamp can be taken here.
    struct stat st {};
    if (written && fstat(fd, &st) == 0) {
        temp.stamp = {static_cast<std::uint64_t>(st.st_size), ModifiedNs(st),
                      FileStamp::HashOf(content), true};
    }
    // close() can report a deferred write error (NFS), so its result counts too.
    if (CloseFile(fd) != 0 && written) {
        temp.reason = Reason(path);
        written = false;
    }
    if (!written) {
        temp.leftover = Discard(temp.path);
        temp.path.clear();
    }
    return temp;
}

std::string PosixFileSystem::Discard(const std::string& temp) {
    if (RemoveFile(temp) == 0) {
        return {};
    }
    return "the temporary file " + Reason(temp) + " stays behind";
}

bool PosixFileSystem::WriteAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = WriteSome(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int PosixFileSystem::MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (RenameExclusive(from, to) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return -1;
    }
    // The file system has no RENAME_NOREPLACE: a hard link fails on an existing target just the
    // same. Copying is never an option, it could leave two half files.
    if (LinkFile(from, to) != 0) {
        return -1;
    }
    if (unlink(from.c_str()) != 0) {
        const int error = errno;
        unlink(to.c_str());
        errno = error;
        return -1;
    }
    return 0;
}

int PosixFileSystem::OpenNew(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
}

ssize_t PosixFileSystem::WriteSome(int fd, const char* data, size_t size) {
    return write(fd, data, size);
}

int PosixFileSystem::SyncFile(int fd) {
    return fsync(fd);
}

int PosixFileSystem::CloseFile(int fd) {
    return close(fd);
}

int PosixFileSystem::RenameOver(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str());
}

int PosixFileSystem::RenameExclusive(const std::string& from, const std::string& to) {
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

int PosixFileSystem::LinkFile(const std::string& from, const std::string& to) {
    return link(from.c_str(), to.c_str());
}

int PosixFileSystem::SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const int result = fsync(fd);
    const int error = errno;
    close(fd);
    errno = error;
    return result;
}

ssize_t PosixFileSystem::ReadSome(int fd, char* buffer, size_t size) {
    return read(fd, buffer, size);
}

int PosixFileSystem::RemoveFile(const std::string& path) {
    return unlink(path.c_str());
}
