// The ordered collection of all categories, reachable by 1-based position or by name without
// regard to letter case. It keeps the category files in step: Add loads (creating if missing),
// Remove deletes, Rename renames the file. Errors are thrown as NumberedError, whose text names the
// file and the system's reason (UTF-8); an operation that throws leaves the collection and the
// folder as they were, except that Remove or Rename of a category whose file is already gone drops
// the category, and that a category whose file another program changed is read again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Category.h"
#include "CategoryName.h"
#include "FileResult.h"
#include "SafeFiles.h"

class FileSystem;

class CategoryLibrary {
public:
    // `folder` holds the category files (the player's folder, or the one the command line names).
    // Every file operation goes through `fileSystem`.
    explicit CategoryLibrary(std::string folder,
                             std::shared_ptr<FileSystem> fileSystem = nullptr /* POSIX */);

    // An entry of the folder the player may take for a category file but that is none; the
    // window says why in the player's language.
    struct SkippedFile {
        enum class Why {
            NotAFile,             // "*.pz" but a folder, a dangling link, a device ...
            ExtensionInOtherCase, // "Films.PZ": a category file's name ends in ".pz", lower case
        };
        std::string name; // as on disk, without folder
        Why why = Why::NotAFile;
        bool operator==(const SkippedFile&) const = default;
    };

    // Names (without folder) of the regular files in `folder` whose name ends in ".pz" exactly
    // (lower case), sorted by byte value; the temporary files of a save never end so. `skipped`,
    // when given, receives an entry per "*.pz" entry that is not a regular file, and per name
    // that ends in ".pz" in another letter case, sorted by name. Fails when the folder cannot be
    // listed.
    static FileResult<std::vector<std::string>>
    ListCategoryFiles(FileSystem& fileSystem, const std::string& folder,
                      std::vector<SkippedFile>* skipped = nullptr);

    // `fileName` may be a bare name or a full path; the category's file is the one `name` gives
    // (see CategoryName), unless `fileName` names an existing file whose name is not that but
    // stands for `name` (a name from before file names were UTF-8), which keeps its bytes. Throws
    // 457 when `name` is already a key (any letter case) and 52 when `name` cannot be a file name
    // (CategoryName::CanBeFileName), in both cases before any file is touched; 75 when the file is
    // missing and cannot be created. An empty name makes a category that no key finds.
    std::shared_ptr<Category> Add(const std::string& fileName, const std::string& name);

    std::shared_ptr<Category> Item(int position) const;           // 9 when out of 1..Count
    std::shared_ptr<Category> Item(const std::string& key) const; // 5 when no such key
    int Count() const;
    // The category of that name in any letter case; null when there is none.
    std::shared_ptr<Category> Find(const std::string& name) const;

    // Deletes the file, then drops the category. When the file cannot be deleted the category
    // stays (75); when it is already missing the category is dropped and 53 is thrown all the same.
    // A file that another program changed since the game last read or wrote it is not deleted
    // (ErrorNumber::ChangedElsewhere); the category is read again from it.
    void Remove(int position);
    void Remove(const std::string& key);

    // Gives the file the new name and re-adds the category at the end under it, with its puzzles,
    // enabled flag and changed flag as they stand in memory (so edits whose save failed survive).
    // On failure the collection is exactly as before the call: 58 when a file of the new name
    // exists, 457 when another category has the new name, 52 for a name that cannot be a file
    // name, ErrorNumber::ChangedElsewhere (the category read again) when another program changed
    // the file since the game last read or wrote it, 53 (the category dropped) when the file is
    // gone. Renaming to exactly the current name changes nothing.
    void Rename(int position, const std::string& newName);
    void Rename(const std::string& key, const std::string& newName);

    // What Refresh found.
    struct FolderChanges {
        std::vector<std::string> added;   // categories whose files appeared, at the end
        std::vector<std::string> dropped; // categories whose files are gone
        std::vector<std::string> reread;  // categories whose files another program changed
        // (old name, new name): a dropped category whose puzzles a file that appeared holds, as
        // another copy's rename leaves them.
        std::vector<std::pair<std::string, std::string>> renamed;
        bool Any() const;
    };

    // Brings the collection in step with the folder, which other copies of the game and other
    // programs share: a category file that appeared is added, a category whose file is gone is
    // dropped and one whose file was changed is read again; a category with changes not yet in
    // its file is left as it is. A folder that cannot be listed changes nothing.
    FolderChanges Refresh();

    // Walks the categories in collection order.
    std::vector<std::shared_ptr<Category>>::const_iterator begin() const;
    std::vector<std::shared_ptr<Category>>::const_iterator end() const;

    const std::string& Folder() const;
    const std::shared_ptr<FileSystem>& FileSystemInUse() const;

private:
    std::size_t IndexOf(int position) const;
    std::size_t IndexOf(const std::string& key) const;
    std::optional<std::size_t> FindKey(const std::string& key) const;
    void CheckName(const std::string& name) const;
    std::string PathOf(const std::string& fileName) const;
    void RemoveAt(std::size_t index);
    void RenameAt(std::size_t index, const std::string& newName);
    std::shared_ptr<Category> Load(const std::string& name, const std::string& fileName) const;
    std::string FileNameFor(const std::string& passed, const std::string& name) const;
    // Throws when the category's file is not what the game last read or wrote; drops the
    // category when the file is gone.
    void CheckUnchangedOnDisk(std::size_t index);
    void Append(std::shared_ptr<Category> category, const std::string& name);
    void EraseAt(std::size_t index);
    // Refresh's steps.
    void DropGone(const std::unordered_set<std::string>& onDisk, FolderChanges& changes,
                  std::vector<std::shared_ptr<Category>>& gone);
    void AddAppeared(const std::vector<std::string>& onDisk, FolderChanges& changes);

    std::string folder_;
    std::shared_ptr<FileSystem> fileSystem_;
    SafeFiles files_;
    std::vector<std::shared_ptr<Category>> categories_;
    // Parallel to categories_: the key each entry was added under, none for an empty name.
    std::vector<std::optional<std::string>> keys_;
    // The keys as CategoryName::Key gives them, so that a start with tens of thousands of files
    // need not compare every name with every other.
    std::unordered_set<std::string> upperKeys_;
};
