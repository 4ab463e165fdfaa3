// The real file operations with one step made to fail, so that a test can show what a failure at
// exactly that step leaves on disk.
#pragma once

#include <cerrno>
#include <string>

#include "PosixFileSystem.h"

enum class Step {
    None,
    Open,
    Write,
    Sync,
    Close,
    Rename,
    RenameExclusive,
    Link,
    SyncFolder,
    Read,
    Unlink
};

class FaultyFileSystem : public PosixFileSystem {
public:
    // Fails the `nth` call (1-based) of `step` and every later one, with `error`.
    explicit FaultyFileSystem(Step step = Step::None, int nth = 1, int error = EIO)
        : step_(step), nth_(nth), error_(error) {}

    int calls = 0; // calls of the failing step so far

    // Makes every call of a second step fail too, with the same error.
    FaultyFileSystem& AlsoFail(Step step) {
        also_ = step;
        return *this;
    }

protected:
    int OpenNew(const std::string& path) override {
        return Fails(Step::Open) ? -1 : PosixFileSystem::OpenNew(path);
    }
    ssize_t WriteSome(int fd, const char* data, size_t size) override {
        // Short writes first, so that the loop that finishes a write is exercised as well.
        const size_t some = size > 7 ? size / 2 : size;
        return Fails(Step::Write) ? -1 : PosixFileSystem::WriteSome(fd, data, some);
    }
    int SyncFile(int fd) override { return Fails(Step::Sync) ? -1 : PosixFileSystem::SyncFile(fd); }
    int CloseFile(int fd) override {
        // The descriptor is released either way, as close() does.
        const int result = PosixFileSystem::CloseFile(fd);
        return Fails(Step::Close) ? -1 : result;
    }
    int RenameOver(const std::string& from, const std::string& to) override {
        return Fails(Step::Rename) ? -1 : PosixFileSystem::RenameOver(from, to);
    }
    int RenameExclusive(const std::string& from, const std::string& to) override {
        return Fails(Step::RenameExclusive) ? -1 : PosixFileSystem::RenameExclusive(from, to);
    }
    int LinkFile(const std::string& from, const std::string& to) override {
        return Fails(Step::Link) ? -1 : PosixFileSystem::LinkFile(from, to);
    }
    int SyncFolder(const std::string& folder) override {
        return Fails(Step::SyncFolder) ? -1 : PosixFileSystem::SyncFolder(folder);
    }
    ssize_t ReadSome(int fd, char* buffer, size_t size) override {
        // One byte at a time, so that a failure can strike part-way through a file.
        return Fails(Step::Read) ? -1 : PosixFileSystem::ReadSome(fd, buffer, size > 0 ? 1 : 0);
    }

    int RemoveFile(const std::string& path) override {
        return Fails(Step::Unlink) ? -1 : PosixFileSystem::RemoveFile(path);
    }

private:
    bool Fails(Step step) {
        if (step == also_ && step != Step::None) {
            errno = error_;
            return true;
        }
        if (step != step_) {
            return false;
        }
        if (++calls < nth_) {
            return false;
        }
        errno = error_;
        return true;
    }

    Step step_;
    Step also_ = Step::None;
    int nth_;
    int error_;
};
