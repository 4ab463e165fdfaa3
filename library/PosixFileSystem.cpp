#include "PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// A name that no other save picks at the same time; O_EXCL settles any clash.
std::string TemporaryName() {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string name = PosixFileSystem::kTempPrefix;
    auto value = generator();
    for (int i = 0; i < 12; ++i, value >>= 4) {
        name += digits[value & 0xF];
    }
    return name + ".tmp";
}

} // namespace

std::vector<std::string> PosixFileSystem::ListCategoryFiles(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (!EndsWithPz(name) || name.starts_with(kTempPrefix)) {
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
        }
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat st {};
    // Anything that is not plainly absent counts as there, so that nothing is ever created over
    // it (a dangling link, a folder we may not search).
    return lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

std::optional<std::string> PosixFileSystem::ReadAll(const std::string& path) {
    // O_NONBLOCK keeps a FIFO named like a category from blocking the load; it is refused below.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return std::nullopt;
    }
    // One byte more than the size, so that a file read whole needs no second buffer.
    std::string data(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == data.size()) {
            data.resize(data.size() * 2);
        }
        const ssize_t n = ReadSome(fd, data.data() + used, data.size() - used);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        used += static_cast<std::size_t>(n);
    }
    close(fd);
    data.resize(used);
    return data;
}

bool PosixFileSystem::CreateNew(const std::string& path, const std::string& content) {
    const std::string temp = WriteTemporary(path, content);
    if (temp.empty()) {
        return false;
    }
    if (MoveWithoutReplacing(temp, path) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return SyncFolder(FolderOf(path)) == 0;
}

bool PosixFileSystem::ReplaceAtomically(const std::string& path, const std::string& content) {
    const std::string temp = WriteTemporary(path, content);
    if (temp.empty()) {
        return false;
    }
    if (RenameOver(temp, path) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return SyncFolder(FolderOf(path)) == 0;
}

int PosixFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
    if (MoveWithoutReplacing(from, to) != 0) {
        return ErrorNumberOf(errno);
    }
    // The rename has happened; a failed folder sync only weakens its durability.
    SyncFolder(FolderOf(to));
    if (FolderOf(from) != FolderOf(to)) {
        SyncFolder(FolderOf(from));
    }
    return 0;
}

int PosixFileSystem::Remove(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        return ErrorNumber::PathAccessError;
    }
    if (unlink(path.c_str()) != 0) {
        return ErrorNumberOf(errno);
    }
    SyncFolder(FolderOf(path));
    return 0;
}

std::string PosixFileSystem::WriteTemporary(const std::string& path, const std::string& content) {
    const std::string folder = FolderOf(path);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = folder + "/" + TemporaryName();
        fd = OpenNew(temp);
        if (fd < 0 && errno != EEXIST) {
            return {};
        }
    }
    if (fd < 0) {
        return {};
    }
    // A rewritten category keeps the permissions its file had.
    struct stat old {};
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        fchmod(fd, old.st_mode & 07777);
    }
    const bool written = WriteAll(fd, content) && SyncFile(fd) == 0;
    // close() can report a deferred write error (NFS), so its result counts too.
    const bool closed = CloseFile(fd) == 0;
    if (!written || !closed) {
        unlink(temp.c_str());
        return {};
    }
    return temp;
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
