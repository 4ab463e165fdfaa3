// The real file system, one POSIX call (or two, where a call must be retried or checked) per
// operation. The only place of the program that calls the system about files.
#pragma once

#include "FileSystem.h"

class PosixFileSystem : public FileSystem {
public:
    FileResult<std::vector<FolderEntry>> ListFolder(const std::string& folder) override;
    FileResult<> MakeFolder(const std::string& folder, unsigned mode) override;
    FileResult<std::string> MakeUniqueFolder(const std::string& prefix) override;
    FileResult<> RemoveFolder(const std::string& folder) override;
    FileResult<> SyncFolder(const std::string& folder) override;
    FileResult<> CheckCanChange(const std::string& folder) override;

    FileResult<FileInfo> Inspect(const std::string& path, Links links) override;
    FileResult<> Rename(const std::string& from, const std::string& to) override;
    FileResult<> RenameNoReplace(const std::string& from, const std::string& to) override;
    FileResult<> Link(const std::string& from, const std::string& to) override;
    FileResult<> RemoveFile(const std::string& path) override;

    FileResult<int> OpenNew(const std::string& path, unsigned mode) override;
    FileResult<int> OpenForReading(const std::string& path) override;
    FileResult<std::size_t> Read(int fd, char* buffer, std::size_t size) override;
    FileResult<std::size_t> Write(int fd, const char* data, std::size_t size) override;
    FileResult<FileInfo> InspectOpen(int fd) override;
    FileResult<> SetMode(int fd, unsigned mode) override;
    FileResult<> SyncFile(int fd) override;
    FileResult<> Close(int fd) override;

    FileResult<int> OpenLocked(const std::string& path, LockWait wait, LockTarget target) override;
};
