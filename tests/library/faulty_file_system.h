// A real file system with one step made to fail, so that a test can show what a failure at
// exactly that step leaves on disk. It wraps the file system, as any other caller sees it.
#pragma once

#include <cerrno>
#include <cstring>
#include <memory>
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
    Unlink,
    OpenForReading
};

class FaultyFileSystem : public FileSystem {
public:
    // Fails the `nth` call (1-based) of `step` and every later one, with `error`, on `inner`.
    explicit FaultyFileSystem(
        Step step = Step::None, int nth = 1, int error = EIO,
        std::shared_ptr<FileSystem> inner = std::make_shared<PosixFileSystem>())
        : inner_(std::move(inner)), step_(step), nth_(nth), error_(error) {}

    int calls = 0; // calls of the failing step so far

    // Lets every step succeed again (space freed, a permission given back).
    void Heal() {
        step_ = Step::None;
        also_ = Step::None;
    }

    // Makes every call of `step` fail from now on, with the error given at construction (a
    // permission taken away, a disk that fills up).
    void FailFromNow(Step step) {
        step_ = step;
        nth_ = 1;
        calls = 0;
    }

    // Makes every call of a second step fail too, with the same error.
    FaultyFileSystem& AlsoFail(Step step) {
        also_ = step;
        return *this;
    }

    FileResult<std::vector<FolderEntry>> ListFolder(const std::string& folder) override {
        return inner_->ListFolder(folder);
    }
    FileResult<> MakeFolder(const std::string& folder, unsigned mode) override {
        return inner_->MakeFolder(folder, mode);
    }
    FileResult<std::string> MakeUniqueFolder(const std::string& prefix) override {
        return inner_->MakeUniqueFolder(prefix);
    }
    FileResult<> RemoveFolder(const std::string& folder) override {
        return inner_->RemoveFolder(folder);
    }
    FileResult<> SyncFolder(const std::string& folder) override {
        return Fails(Step::SyncFolder) ? Failure(folder) : inner_->SyncFolder(folder);
    }
    FileResult<> CheckCanChange(const std::string& folder) override {
        return inner_->CheckCanChange(folder);
    }
    FileResult<FileInfo> Inspect(const std::string& path, Links links) override {
        return inner_->Inspect(path, links);
    }
    FileResult<> Rename(const std::string& from, const std::string& to) override {
        return Fails(Step::Rename) ? Failure(to) : inner_->Rename(from, to);
    }
    FileResult<> RenameNoReplace(const std::string& from, const std::string& to) override {
        return Fails(Step::RenameExclusive) ? Failure(from) : inner_->RenameNoReplace(from, to);
    }
    FileResult<> Link(const std::string& from, const std::string& to) override {
        return Fails(Step::Link) ? Failure(from) : inner_->Link(from, to);
    }
    FileResult<> RemoveFile(const std::string& path) override {
        return Fails(Step::Unlink) ? Failure(path) : inner_->RemoveFile(path);
    }
    FileResult<int> OpenNew(const std::string& path, unsigned mode) override {
        return Fails(Step::Open) ? Failure(path) : inner_->OpenNew(path, mode);
    }
    FileResult<int> OpenForReading(const std::string& path) override {
        return Fails(Step::OpenForReading) ? Failure(path) : inner_->OpenForReading(path);
    }
    FileResult<std::size_t> Read(int fd, char* buffer, std::size_t size) override {
        // One byte at a time, so that a failure can strike part-way through a file.
        return Fails(Step::Read) ? Failure("") : inner_->Read(fd, buffer, size > 0 ? 1 : 0);
    }
    FileResult<std::size_t> Write(int fd, const char* data, std::size_t size) override {
        // Short writes first, so that the loop that finishes a write is exercised as well.
        const std::size_t some = size > 7 ? size / 2 : size;
        return Fails(Step::Write) ? Failure("") : inner_->Write(fd, data, some);
    }
    FileResult<FileInfo> InspectOpen(int fd) override { return inner_->InspectOpen(fd); }
    FileResult<> SetMode(int fd, unsigned mode) override { return inner_->SetMode(fd, mode); }
    FileResult<> SyncFile(int fd) override {
        return Fails(Step::Sync) ? Failure("") : inner_->SyncFile(fd);
    }
    FileResult<> Close(int fd) override {
        // The descriptor is released either way, as closing does.
        const auto closed = inner_->Close(fd);
        return Fails(Step::Close) ? Failure("") : closed;
    }

    FileResult<int> OpenLocked(const std::string& path, LockWait wait, LockTarget target) override {
        return inner_->OpenLocked(path, wait, target);
    }

private:
    bool Fails(Step step) {
        if (step == also_ && step != Step::None) {
            return true;
        }
        if (step != step_) {
            return false;
        }
        return ++calls >= nth_;
    }
    SystemError Failure(const std::string& path) const {
        return {error_, path, std::strerror(error_)};
    }

    std::shared_ptr<FileSystem> inner_;
    Step step_;
    Step also_ = Step::None;
    int nth_;
    int error_;
};
