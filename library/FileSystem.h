// Every file access of the library goes through this interface, so that tests can make any single
// step fail and check that nothing is lost. Paths are byte strings (the folder followed by '/' and
// a Windows-1252 file name); PosixFileSystem is the real one.
#pragma once

#include <optional>
#include <string>
#include <vector>

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Names (without folder) of the regular files in `folder` whose name ends in ".pz" exactly
    // (lower case), sorted by byte value. Leftover temporary files of an interrupted save are never
    // listed.
    virtual std::vector<std::string> ListCategoryFiles(const std::string& folder) = 0;

    // True when something (a file, a folder, a dangling link) is at `path`.
    virtual bool Exists(const std::string& path) = 0;

    // The whole content of the regular file at `path`; nullopt when it cannot be read to the end.
    virtual std::optional<std::string> ReadAll(const std::string& path) = 0;

    // Creates a new file holding `content`; fails (false) when anything already is at `path`. The
    // file appears whole or not at all.
    virtual bool CreateNew(const std::string& path, const std::string& content) = 0;

    // Replaces the file at `path` with `content` so that at every moment either the whole old or
    // the whole new content is on disk: temporary file in the same folder, checked writes, fsync,
    // rename over the old file, fsync of the folder. On failure before the rename the old file is
    // untouched; in every case no temporary file is left behind. False when any step failed (a
    // failed folder sync after the rename also reports false, although the new content is then in
    // place).
    virtual bool ReplaceAtomically(const std::string& path, const std::string& content) = 0;

    // Renames `from` to `to` but never replaces an existing `to`. Error number of NumberedError on
    // failure: 0 when it succeeded.
    virtual int RenameNoReplace(const std::string& from, const std::string& to) = 0;

    // Deletes the file; error number (0 on success).
    virtual int Remove(const std::string& path) = 0;
};
