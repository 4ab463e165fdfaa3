// The real file operations of the library, on POSIX calls. Each system call that a save, a
// creation or a read makes is a protected virtual seam, so that a test can fail exactly one step on
// a real folder and check what is left on disk.
#pragma once

#include <sys/types.h>

#include <string>

#include "FileSystem.h"

class PosixFileSystem : public FileSystem {
public:
    // A save's temporary file is this prefix, twelve lower-case hex digits and this suffix; it
    // never ends in ".pz", so an interrupted save never shows up as a category.
    static constexpr const char* kTempPrefix = ".gallowby-save-";
    static constexpr const char* kTempSuffix = ".tmp";
    static bool IsTemporaryName(const std::string& name);

    using FileSystem::CreateNew;
    using FileSystem::ListCategoryFiles;
    using FileSystem::ReadAll;
    std::vector<std::string> ListCategoryFiles(const std::string& folder,
                                               std::vector<std::string>* skipped) override;
    bool Exists(const std::string& path) override;
    std::optional<std::string> ReadAll(const std::string& path, FileStamp* stamp,
                                       std::string* reason) override;
    bool CreateNew(const std::string& path, const std::string& content,
                   std::string* reason) override;
    ReplaceResult ReplaceAtomically(const std::string& path, const std::string& content) override;
    int RenameNoReplace(const std::string& from, const std::string& to,
                        std::string* reason) override;
    int Remove(const std::string& path, std::string* reason) override;
    std::vector<std::string> RemoveStaleTemporaries(const std::string& folder,
                                                    int minimumAgeSeconds) override;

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
    virtual int RemoveFile(const std::string& path);             // unlink

private:
    // A file written beside its final place, synced and closed.
    struct Temporary {
        std::string path; // empty when any step failed
        std::string reason;
        std::string leftover; // set when the failed file could not be removed again
        FileStamp stamp;
    };
    Temporary WriteTemporary(const std::string& path, const std::string& content);
    // Removes a temporary file that is no longer wanted; what to tell when that fails, else "".
    std::string Discard(const std::string& temp);
    bool WriteAll(int fd, const std::string& content);
    // renameat2(RENAME_NOREPLACE); link + unlink where the file system has no such flag.
    int MoveWithoutReplacing(const std::string& from, const std::string& to);
};
