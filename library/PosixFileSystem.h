// The real file operations of the library, on POSIX calls. Each system call that a save, a
// creation or a read makes is a protected virtual seam, so that a test can fail exactly one step on
// a real folder and check what is left on disk.
#pragma once

#include <sys/types.h>

#include <string>

#include "FileSystem.h"

class PosixFileSystem : public FileSystem {
public:
    // Temporary files of a save start with this; they never end in ".pz", so an interrupted save
    // never shows up as a category.
    static constexpr const char* kTempPrefix = ".gallowby-save-";

    std::vector<std::string> ListCategoryFiles(const std::string& folder) override;
    bool Exists(const std::string& path) override;
    std::optional<std::string> ReadAll(const std::string& path) override;
    bool CreateNew(const std::string& path, const std::string& content) override;
    bool ReplaceAtomically(const std::string& path, const std::string& content) override;
    int RenameNoReplace(const std::string& from, const std::string& to) override;
    int Remove(const std::string& path) override;

protected:
    // The seams. Each returns what the system call returns and leaves errno set on failure.
    virtual int OpenNew(const std::string& path);                     // open(O_CREAT | O_EXCL)
    virtual ssize_t WriteSome(int fd, const char* data, size_t size); // write
    virtual int SyncFile(int fd);                                     // fsync ("flush to disk")
    virtual int CloseFile(int fd);                                    // close
    virtual int RenameOver(const std::string& from, const std::string& to);      // rename
    virtual int RenameExclusive(const std::string& from, const std::string& to); // renameat2
    virtual int LinkFile(const std::string& from, const std::string& to);        // link
    virtual int SyncFolder(const std::string& folder);           // open + fsync of the folder
    virtual ssize_t ReadSome(int fd, char* buffer, size_t size); // read

private:
    // Writes `content` to a new temporary file beside `path`, synced and closed; its path, or
    // empty when any step failed (the temporary file is then gone).
    std::string WriteTemporary(const std::string& path, const std::string& content);
    bool WriteAll(int fd, const std::string& content);
    // renameat2(RENAME_NOREPLACE); link + unlink where the file system has no such flag.
    int MoveWithoutReplacing(const std::string& from, const std::string& to);
};
