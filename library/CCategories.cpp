/*
 * Keeps a list of categories and a parallel list of their keys in step with the category files
 * through a FileSystem, the POSIX one by default. Positions are 1-based and keys are compared with
 * AnsiText::EqualNoCase; an empty key is stored as nullopt. Add and Rename build fresh CCategory
 * objects through Load, which sets the name (and so the file name) and reads or creates the file.
 * Rename moves the renamed category to the end of the order.
 */
#include "CCategories.h"

#include <climits>

#include "AnsiText.h"
#include "FileSystem.h"
#include "NumberedError.h"
#include "PosixFileSystem.h"

CCategories::CCategories(std::string programFolder, std::shared_ptr<FileSystem> fileSystem)
    : programFolder_(std::move(programFolder)), fileSystem_(std::move(fileSystem)) {
    if (!fileSystem_) {
        fileSystem_ = std::make_shared<PosixFileSystem>();
    }
}

std::shared_ptr<CCategory> CCategories::Add(const std::string& /*FileName*/,
                                            const std::string& sKey) {
    // The file name always follows from the key, so the name passed in is not needed. Checking the
    // key first keeps a refused Add from leaving a new empty file behind.
    CheckName(sKey);
    // An empty key is never looked up, so any number of categories may have an empty key.
    if (!sKey.empty() && FindKey(sKey)) {
        throw NumberedError::KeyAlreadyPresent();
    }
    auto category = Load(sKey);
    // Callers count on the file being there once Add returns; a folder that refuses the new file
    // is an error, not an empty category that vanishes at the next start.
    if (category->Count() == 0 && !category->Unreadable() &&
        !fileSystem_->Exists(category->Path())) {
        throw NumberedError(ErrorNumber::PathAccessError, "Path/File access error");
    }
    categories_.push_back(category);
    keys_.push_back(sKey.empty() ? std::nullopt : std::optional<std::string>(sKey));
    return category;
}

std::shared_ptr<CCategory> CCategories::Item(int position) const {
    return categories_[IndexOf(position)];
}

std::shared_ptr<CCategory> CCategories::Item(const std::string& key) const {
    return categories_[IndexOf(key)];
}

int CCategories::Count() const {
    return static_cast<int>(categories_.size());
}

void CCategories::Remove(int position) {
    RemoveAt(IndexOf(position));
}

void CCategories::Remove(const std::string& key) {
    RemoveAt(IndexOf(key));
}

void CCategories::Rename(int position, const std::string& sNewName) {
    RenameAt(IndexOf(position), sNewName);
}

void CCategories::Rename(const std::string& key, const std::string& sNewName) {
    RenameAt(IndexOf(key), sNewName);
}

std::vector<std::shared_ptr<CCategory>>::const_iterator CCategories::begin() const {
    return categories_.begin();
}

std::vector<std::shared_ptr<CCategory>>::const_iterator CCategories::end() const {
    return categories_.end();
}

const std::string& CCategories::ProgramFolder() const {
    return programFolder_;
}

const std::shared_ptr<FileSystem>& CCategories::FileSystemInUse() const {
    return fileSystem_;
}

std::size_t CCategories::IndexOf(int position) const {
    // With 3 categories, position 3 gives index 2, and position 0 or 4 throws.
    if (position < 1 || position > Count()) {
        throw NumberedError::OutOfRange();
    }
    return static_cast<std::size_t>(position - 1);
}

std::size_t CCategories::IndexOf(const std::string& key) const {
    const auto index = FindKey(key);
    if (!index) {
        throw NumberedError::NoSuchKey(key);
    }
    return *index;
}

std::optional<std::size_t> CCategories::FindKey(const std::string& key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // Entries stored as nullopt (empty keys) are skipped, so an empty key never matches.
        if (keys_[i] && AnsiText::EqualNoCase(*keys_[i], key)) {
            return i;
        }
    }
    return std::nullopt;
}

void CCategories::CheckName(const std::string& name) const {
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        throw NumberedError(ErrorNumber::BadFileName, "Bad file name or number");
    }
}

std::string CCategories::PathOf(const std::string& fileName) const {
    return programFolder_.empty() ? fileName : programFolder_ + "/" + fileName;
}

void CCategories::RemoveAt(std::size_t index) {
    const int error = fileSystem_->Remove(PathOf(categories_[index]->FileName()));
    // A file that is already gone is no reason to keep the category; one that is still there is.
    if (error == 0 || error == ErrorNumber::FileNotFound) {
        categories_.erase(categories_.begin() + static_cast<std::ptrdiff_t>(index));
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (error == ErrorNumber::FileNotFound) {
        throw NumberedError(error, "File not found");
    }
    if (error != 0) {
        throw NumberedError(error, "Path/File access error");
    }
}

void CCategories::RenameAt(std::size_t index, const std::string& sNewName) {
    CheckName(sNewName);
    const std::string oldFileName = categories_[index]->FileName();
    const std::string newFileName = sNewName + ".pz";
    // Renaming to the same name with the same key does nothing; a change of letter case alone goes
    // on, since both comparisons here are exact.
    if (newFileName == oldFileName && keys_[index] && *keys_[index] == sNewName) {
        return;
    }
    const auto clash = sNewName.empty() ? std::nullopt : FindKey(sNewName);
    // A clash with the category's own entry is allowed, which lets a rename change only the letter
    // case of its key.
    if (clash && *clash != index) {
        throw NumberedError::KeyAlreadyPresent();
    }
    if (newFileName != oldFileName) {
        // RenameNoReplace refuses an existing target; every failure throws before either list is
        // touched.
        const int error = fileSystem_->RenameNoReplace(PathOf(oldFileName), PathOf(newFileName));
        if (error == ErrorNumber::FileAlreadyExists) {
            throw NumberedError(error, "File already exists");
        }
        if (error == ErrorNumber::FileNotFound) {
            throw NumberedError(error, "File not found");
        }
        if (error != 0) {
            throw NumberedError(error, "Path/File access error");
        }
    }
    auto renamed = Load(sNewName);
    const auto& old = categories_[index];
    // When either file is unreadable, the renamed category keeps what Load gave it, without the
    // old puzzles, enabled flag or changed state.
    if (!old->Unreadable() && !renamed->Unreadable()) {
        // The puzzles as they stand in memory, not as the file last took them: edits whose save
        // failed would otherwise be lost by a rename that succeeds.
        renamed->SetPhrases(old->GetPhrases());
        renamed->SetEnabled(old->Enabled());
        renamed->SetCategoryChanged(old->CategoryChanged());
    }
    // The entry leaves its position and the renamed one is appended, so every later category's
    // position drops by one.
    categories_.erase(categories_.begin() + static_cast<std::ptrdiff_t>(index));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
    categories_.push_back(std::move(renamed));
    keys_.push_back(sNewName.empty() ? std::nullopt : std::optional<std::string>(sNewName));
}

std::shared_ptr<CCategory> CCategories::Load(const std::string& sKey) const {
    // SetCategoryName marks the category changed and loading does not clear that, so a freshly
    // loaded category counts as changed.
    auto category = std::make_shared<CCategory>(programFolder_, fileSystem_);
    category->SetCategoryName(sKey);
    category->LoadPhrases();
    return category;
}
