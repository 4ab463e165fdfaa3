#include "CategoryLibrary.h"

#include <algorithm>

#include "NumberedError.h"
#include "PosixFileSystem.h"

namespace {

// The numbered error for a file operation the system refused.
NumberedError FileError(const SystemError& error) {
    if (error.Is(std::errc::no_such_file_or_directory)) {
        return {ErrorNumber::FileNotFound, "File not found: " + error.Reason(), error};
    }
    if (error.Is(std::errc::file_exists) || error.Is(std::errc::directory_not_empty)) {
        return {ErrorNumber::FileAlreadyExists, "File already exists: " + error.Reason(), error};
    }
    return {ErrorNumber::PathAccessError, "Path/File access error: " + error.Reason(), error};
}

// The puzzles as a multiset: a file another copy renamed holds them as they were.
std::vector<std::string> SortedPuzzles(const Category& category) {
    std::vector<std::string> puzzles = category.GetPhrases();
    puzzles.resize(static_cast<std::size_t>(category.Count()));
    std::sort(puzzles.begin(), puzzles.end());
    return puzzles;
}

} // namespace

CategoryLibrary::CategoryLibrary(std::string folder, std::shared_ptr<FileSystem> fileSystem)
    : folder_(std::move(folder)),
      fileSystem_(fileSystem ? std::move(fileSystem) : std::make_shared<PosixFileSystem>()),
      files_(fileSystem_) {}

FileResult<std::vector<std::string>>
CategoryLibrary::ListCategoryFiles(FileSystem& fileSystem, const std::string& folder,
                                   std::vector<SkippedFile>* skipped) {
    auto listing = fileSystem.ListFolder(folder);
    if (!listing) {
        return listing.Error();
    }
    std::vector<std::string> names;
    for (auto& entry : listing.Value()) {
        if (!CategoryName::IsCategoryFileName(entry.name)) {
            if (skipped != nullptr && CategoryName::HasExtensionInOtherCase(entry.name)) {
                skipped->push_back({entry.name, SkippedFile::Why::ExtensionInOtherCase});
            }
            continue;
        }
        // The entry's kind, where the listing gives it, saves a look per file; links and
        // unknown kinds are followed to see what they lead to.
        bool regular = entry.kind == FileKind::Regular;
        if (entry.kind == FileKind::Link || entry.kind == FileKind::Unknown) {
            const auto info =
                fileSystem.Inspect(folder + "/" + entry.name, FileSystem::Links::Follow);
            regular = info && info.Value().kind == FileKind::Regular;
        }
        if (regular) {
            names.push_back(std::move(entry.name));
        } else if (skipped != nullptr) {
            skipped->push_back({std::move(entry.name), SkippedFile::Why::NotAFile});
        }
    }
    std::sort(names.begin(), names.end());
    if (skipped != nullptr) {
        std::sort(skipped->begin(), skipped->end(),
                  [](const SkippedFile& a, const SkippedFile& b) { return a.name < b.name; });
    }
    return names;
}

std::shared_ptr<Category> CategoryLibrary::Add(const std::string& fileName,
                                               const std::string& name) {
    // Checking the key first keeps a refused Add from leaving a new empty file behind.
    CheckName(name);
    if (!name.empty() && FindKey(name)) {
        throw NumberedError::KeyAlreadyPresent();
    }
    auto category = Load(name, FileNameFor(fileName, name));
    // Callers count on the file being there once Add returns; a folder that refuses the new file
    // is an error, not an empty category that vanishes at the next start.
    if (category->Missing()) {
        throw NumberedError(ErrorNumber::PathAccessError,
                            "Path/File access error: " + category->UnreadableReason(),
                            category->UnreadableError());
    }
    Append(category, name);
    return category;
}

std::shared_ptr<Category> CategoryLibrary::Item(int position) const {
    return categories_[IndexOf(position)];
}

std::shared_ptr<Category> CategoryLibrary::Item(const std::string& key) const {
    return categories_[IndexOf(key)];
}

int CategoryLibrary::Count() const {
    return static_cast<int>(categories_.size());
}

std::shared_ptr<Category> CategoryLibrary::Find(const std::string& name) const {
    const auto index = FindKey(name);
    return index ? categories_[*index] : nullptr;
}

void CategoryLibrary::Remove(int position) {
    RemoveAt(IndexOf(position));
}

void CategoryLibrary::Remove(const std::string& key) {
    RemoveAt(IndexOf(key));
}

void CategoryLibrary::Rename(int position, const std::string& newName) {
    RenameAt(IndexOf(position), newName);
}

void CategoryLibrary::Rename(const std::string& key, const std::string& newName) {
    RenameAt(IndexOf(key), newName);
}

bool CategoryLibrary::FolderChanges::Any() const {
    return !added.empty() || !dropped.empty() || !reread.empty();
}

CategoryLibrary::FolderChanges CategoryLibrary::Refresh() {
    FolderChanges changes;
    const auto listed = ListCategoryFiles(*fileSystem_, folder_);
    if (!listed) {
        return changes;
    }
    const std::unordered_set<std::string> onDisk(listed.Value().begin(), listed.Value().end());
    std::vector<std::shared_ptr<Category>> gone;
    // Dropped first, so that a file renamed elsewhere to another letter case finds its name free.
    DropGone(onDisk, changes, gone);
    AddAppeared(listed.Value(), changes);
    for (const auto& old : gone) {
        const auto puzzles = SortedPuzzles(*old);
        for (const auto& name : changes.added) {
            const auto candidate = Find(name);
            if (candidate && SortedPuzzles(*candidate) == puzzles) {
                changes.renamed.emplace_back(old->CategoryName(), name);
                break;
            }
        }
    }
    return changes;
}

void CategoryLibrary::DropGone(const std::unordered_set<std::string>& onDisk,
                               FolderChanges& changes,
                               std::vector<std::shared_ptr<Category>>& gone) {
    for (std::size_t index = 0; index < categories_.size();) {
        const auto category = categories_[index];
        // A category the game could not save keeps the player's changes until a save succeeds.
        if (category->CategoryChanged()) {
            ++index;
            continue;
        }
        if (!onDisk.contains(category->FileName())) {
            changes.dropped.push_back(category->CategoryName());
            gone.push_back(category);
            EraseAt(index);
            continue;
        }
        if (category->ChangedOnDiskBySizeAndTime()) {
            changes.reread.push_back(category->CategoryName());
        }
        ++index;
    }
}

void CategoryLibrary::AddAppeared(const std::vector<std::string>& onDisk, FolderChanges& changes) {
    std::unordered_set<std::string> held;
    for (const auto& category : categories_) {
        held.insert(category->FileName());
    }
    for (const auto& fileName : onDisk) {
        const std::string name = CategoryName::FromFileName(fileName).Text();
        // A file whose name another category has (in another letter case) stays out, as at
        // start; so does ".pz", which no dialog could name.
        if (held.contains(fileName) || name.empty() || FindKey(name)) {
            continue;
        }
        try {
            Add(fileName, name);
            changes.added.push_back(name);
        } catch (const std::exception&) {
            // A file that is gone again, or that cannot be a category, stays out as at start.
        }
    }
}

std::vector<std::shared_ptr<Category>>::const_iterator CategoryLibrary::begin() const {
    return categories_.begin();
}

std::vector<std::shared_ptr<Category>>::const_iterator CategoryLibrary::end() const {
    return categories_.end();
}

const std::string& CategoryLibrary::Folder() const {
    return folder_;
}

const std::shared_ptr<FileSystem>& CategoryLibrary::FileSystemInUse() const {
    return fileSystem_;
}

std::size_t CategoryLibrary::IndexOf(int position) const {
    if (position < 1 || position > Count()) {
        throw NumberedError::OutOfRange();
    }
    return static_cast<std::size_t>(position - 1);
}

std::size_t CategoryLibrary::IndexOf(const std::string& key) const {
    const auto index = FindKey(key);
    if (!index) {
        throw NumberedError::NoSuchKey(key);
    }
    return *index;
}

std::optional<std::size_t> CategoryLibrary::FindKey(const std::string& key) const {
    const CategoryName name(key);
    if (!upperKeys_.contains(name.Key())) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] && name.SameAs(*keys_[i])) {
            return i;
        }
    }
    return std::nullopt;
}

void CategoryLibrary::CheckName(const std::string& name) const {
    if (!CategoryName(name).CanBeFileName()) {
        throw NumberedError(ErrorNumber::BadFileName, "Bad file name or number");
    }
}

std::string CategoryLibrary::PathOf(const std::string& fileName) const {
    return CategoryName::PathOf(folder_, fileName);
}

void CategoryLibrary::RemoveAt(std::size_t index) {
    CheckUnchangedOnDisk(index);
    const auto removed = files_.Remove(PathOf(categories_[index]->FileName()));
    // A file that is already gone is no reason to keep the category; one that is still there is.
    if (removed || removed.Error().Is(std::errc::no_such_file_or_directory)) {
        EraseAt(index);
    }
    if (!removed) {
        throw FileError(removed.Error());
    }
}

void CategoryLibrary::RenameAt(std::size_t index, const std::string& newName) {
    CheckName(newName);
    const std::string oldFileName = categories_[index]->FileName();
    const std::string newFileName = CategoryName(newName).FileName();
    if (newFileName == oldFileName && keys_[index] && *keys_[index] == newName) {
        return;
    }
    const auto clash = newName.empty() ? std::nullopt : FindKey(newName);
    if (clash && *clash != index) {
        throw NumberedError::KeyAlreadyPresent();
    }
    CheckUnchangedOnDisk(index);
    if (newFileName != oldFileName) {
        const auto renamed = files_.RenameNoReplace(PathOf(oldFileName), PathOf(newFileName));
        if (!renamed) {
            throw FileError(renamed.Error());
        }
    }
    auto renamed = Load(newName, newFileName);
    const auto& old = categories_[index];
    if (!old->Unreadable() && !renamed->Unreadable()) {
        // The puzzles as they stand in memory, not as the file last took them: edits whose save
        // failed would otherwise be lost by a rename that succeeds.
        const bool changed = old->CategoryChanged();
        renamed->SetPhrases(old->GetPhrases());
        renamed->SetEnabled(old->Enabled());
        renamed->SetCategoryChanged(changed);
    }
    EraseAt(index);
    Append(std::move(renamed), newName);
}

std::shared_ptr<Category> CategoryLibrary::Load(const std::string& name,
                                                const std::string& fileName) const {
    auto category = std::make_shared<Category>(folder_, fileSystem_);
    category->SetCategoryName(name);
    category->SetFileName(fileName);
    category->LoadPhrases();
    return category;
}

std::string CategoryLibrary::FileNameFor(const std::string& passed, const std::string& name) const {
    std::string wanted = CategoryName(name).FileName();
    const auto slash = passed.rfind('/');
    const std::string bare = slash == std::string::npos ? passed : passed.substr(slash + 1);
    if (bare == wanted || !CategoryName::IsCategoryFileName(bare) ||
        CategoryName::FromFileName(bare).Text() != name) {
        return wanted;
    }
    // A file found on disk is used by its name's bytes as found, for every operation: a name from
    // before names were UTF-8 may have no UTF-8 form at all that the system takes (130 accented
    // letters in Windows-1252 are 130 bytes, in UTF-8 260, past the 255 a name may have).
    return files_.Exists(PathOf(bare)) ? bare : wanted;
}

void CategoryLibrary::CheckUnchangedOnDisk(std::size_t index) {
    const auto& category = categories_[index];
    // A file that could not be read at load time cannot be compared; the player sees the
    // category marked unreadable and may still delete or rename it.
    if (category->Unreadable() || !category->ChangedOnDisk()) {
        return;
    }
    // What is true of the file now: it cannot be read (its permissions, a folder in its place).
    if (category->UnreadableNow()) {
        throw FileError(category->UnreadableError());
    }
    const std::string path = category->Path();
    if (category->Missing()) {
        EraseAt(index);
        throw NumberedError(ErrorNumber::FileNotFound,
                            "File not found: " + path + " was removed by another program",
                            SystemError::Because(SystemError::Cause::RemovedElsewhere, path,
                                                 "removed by another program"));
    }
    throw NumberedError(ErrorNumber::ChangedElsewhere,
                        "Another program changed " + path +
                            " since the game read it; it stays as that program left it",
                        SystemError::Because(SystemError::Cause::ChangedElsewhere, path,
                                             "changed by another program since the game read it"));
}

void CategoryLibrary::Append(std::shared_ptr<Category> category, const std::string& name) {
    categories_.push_back(std::move(category));
    keys_.push_back(name.empty() ? std::nullopt : std::optional<std::string>(name));
    if (!name.empty()) {
        upperKeys_.insert(CategoryName(name).Key());
    }
}

void CategoryLibrary::EraseAt(std::size_t index) {
    if (keys_[index]) {
        upperKeys_.erase(CategoryName(*keys_[index]).Key());
    }
    categories_.erase(categories_.begin() + static_cast<std::ptrdiff_t>(index));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}
