// The ordered collection of all categories, reachable by 1-based position or by name without
// regard to letter case. It keeps the category files in step: Add loads (creating if missing),
// Remove deletes, Rename renames the file. Errors are thrown as NumberedError.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CCategory.h"

class FileSystem;

class CCategories {
public:
    // `programFolder` holds the category files; the real program passes its executable's folder.
    explicit CCategories(std::string programFolder,
                         std::shared_ptr<FileSystem> fileSystem = nullptr /* POSIX */);

    // `FileName` may be a bare name or a full path; the category's file name always ends up as
    // `sKey` + ".pz". Throws 457 when `sKey` is already a key (any letter case).
    std::shared_ptr<CCategory> Add(const std::string& FileName, const std::string& sKey);

    std::shared_ptr<CCategory> Item(int position) const;          // 9 when out of 1..Count
    std::shared_ptr<CCategory> Item(const std::string& key) const; // 5 when no such key
    int Count() const;

    void Remove(int position);
    void Remove(const std::string& key);

    // On failure the collection is exactly as before the call.
    void Rename(int position, const std::string& sNewName);
    void Rename(const std::string& key, const std::string& sNewName);

    // NewEnum: walks the categories in collection order.
    std::vector<std::shared_ptr<CCategory>>::const_iterator begin() const;
    std::vector<std::shared_ptr<CCategory>>::const_iterator end() const;

    const std::string& ProgramFolder() const;
    const std::shared_ptr<FileSystem>& FileSystemInUse() const;

private:
    // implementation's choice
};
