#include "CategoryLibrary.h"

#include <climits>

#include "AnsiText.h"
#include "FileSystem.h"
#include "NumberedError.h"
#include "PosixFileSystem.h"

CategoryLibrary::CategoryLibrary(std::string programFolder, std::shared_ptr<FileSystem> fileSystem)
    : programFolder_(std::move(programFolder)), fileSystem_(std::move(fileSystem)) {
    if (!fileSystem_) {
        fileSystem_ = std::make_shared<PosixFileSystem>();
    }
}

std::shared_ptr<Category> CategoryLibrary::Add(const std::string& FileName,
                                               const std::string& sKey) {
    // Checking the key first keeps a refused Add from leaving a new empty file behind.
    CheckName(sKey);
    if (!sKey.empty() && FindKey(sKey)) {
        throw NumberedError::KeyAlreadyPresent();
    }
    auto category = Load(sKey, FileNameFor(FileName, sKey));
    // Callers count on the file being there once Add returns; a folder that refuses the new file
    // is an error, not an empty category that vanishes at the next start.
    if (category->Missing()) {
        throw NumberedError(ErrorNumber::PathAccessError,
                            "Path/File access error: " + category->UnreadableReason());
    }
    Append(category, sKey);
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

void CategoryLibrary::Remove(int position) {
    RemoveAt(IndexOf(position));
}

void CategoryLibrary::Remove(const std::string& key) {
    RemoveAt(IndexOf(key));
}

void CategoryLibrary::Rename(int position, const std::string& sNewName) {
    RenameAt(IndexOf(position), sNewName);
}

void CategoryLibrary::Rename(const std::string& key, const std::string& sNewName) {
    RenameAt(IndexOf(key), sNewName);
}

std::vector<std::shared_ptr<Category>>::const_iterator CategoryLibrary::begin() const {
    return categories_.begin();
}

std::vector<std::shared_ptr<Category>>::const_iterator CategoryLibrary::end() const {
    return categories_.end();
}

const std::string& CategoryLibrary::ProgramFolder() const {
    return programFolder_;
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
    if (!upperKeys_.contains(AnsiText::ToUpper(key))) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] && AnsiText::EqualNoCase(*keys_[i], key)) {
            return i;
        }
    }
    return std::nullopt;
}

void CategoryLibrary::CheckName(const std::string& name) const {
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        throw NumberedError(ErrorNumber::BadFileName, "Bad file name or number");
    }
}

std::string CategoryLibrary::PathOf(const std::string& fileName) const {
    return programFolder_.empty() ? fileName : programFolder_ + "/" + fileName;
}

void CategoryLibrary::RemoveAt(std::size_t index) {
    CheckUnchangedOnDisk(index);
    std::string reason;
    const int error = fileSystem_->Remove(PathOf(categories_[index]->FileName()), &reason);
    // A file that is already gone is no reason to keep the category; one that is still there is.
    if (error == 0 || error == ErrorNumber::FileNotFound) {
        EraseAt(index);
    }
    if (error == ErrorNumber::FileNotFound) {
        throw NumberedError(error, "File not found: " + reason);
    }
    if (error != 0) {
        throw NumberedError(error, "Path/File access error: " + reason);
    }
}

void CategoryLibrary::RenameAt(std::size_t index, const std::string& sNewName) {
    CheckName(sNewName);
    const std::string oldFileName = categories_[index]->FileName();
    const std::string newFileName = AnsiText::NameOnDisk(sNewName) + ".pz";
    if (newFileName == oldFileName && keys_[index] && *keys_[index] == sNewName) {
        return;
    }
    const auto clash = sNewName.empty() ? std::nullopt : FindKey(sNewName);
    if (clash && *clash != index) {
        throw NumberedError::KeyAlreadyPresent();
    }
    CheckUnchangedOnDisk(index);
    if (newFileName != oldFileName) {
        std::string reason;
        const int error =
            fileSystem_->RenameNoReplace(PathOf(oldFileName), PathOf(newFileName), &reason);
        if (error == ErrorNumber::FileAlreadyExists) {
            throw NumberedError(error, "File already exists: " + reason);
        }
        if (error == ErrorNumber::FileNotFound) {
            throw NumberedError(error, "File not found: " + reason);
        }
        if (error != 0) {
            throw NumberedError(error, "Path/File access error: " + reason);
        }
    }
    auto renamed = Load(sNewName, newFileName);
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
    Append(std::move(renamed), sNewName);
}

std::shared_ptr<Category> CategoryLibrary::Load(const std::string& sKey,
                                                const std::string& fileName) const {
    auto category = std::make_shared<Category>(programFolder_, fileSystem_);
    category->SetCategoryName(sKey);
    category->SetFileName(fileName);
    category->LoadPhrases();
    return category;
}

std::string CategoryLibrary::FileNameFor(const std::string& passed, const std::string& sKey) const {
    std::string wanted = AnsiText::NameOnDisk(sKey) + ".pz";
    const auto slash = passed.rfind('/');
    const std::string bare = slash == std::string::npos ? passed : passed.substr(slash + 1);
    if (bare == wanted || !bare.ends_with(".pz") ||
        AnsiText::NameFromDisk(std::string_view(bare).substr(0, bare.size() - 3)) != sKey) {
        return wanted;
    }
    // A file named before names were UTF-8 keeps the name it has, unless the UTF-8 one is there.
    if (fileSystem_->Exists(PathOf(bare)) && !fileSystem_->Exists(PathOf(wanted))) {
        return bare;
    }
    return wanted;
}

void CategoryLibrary::CheckUnchangedOnDisk(std::size_t index) {
    const auto& category = categories_[index];
    // A file that could not be read at load time cannot be compared; the player sees the
    // category marked unreadable and may still delete or rename it.
    if (category->Unreadable() || !category->ChangedOnDisk()) {
        return;
    }
    const std::string path = category->Path();
    if (category->Missing()) {
        EraseAt(index);
        throw NumberedError(ErrorNumber::FileNotFound,
                            "File not found: " + path + " was removed by another program");
    }
    throw NumberedError(ErrorNumber::ChangedElsewhere,
                        "Another program changed " + path +
                            " since the game read it; it stays as that program left it");
}

void CategoryLibrary::Append(std::shared_ptr<Category> category, const std::string& sKey) {
    categories_.push_back(std::move(category));
    keys_.push_back(sKey.empty() ? std::nullopt : std::optional<std::string>(sKey));
    if (!sKey.empty()) {
        upperKeys_.insert(AnsiText::ToUpper(sKey));
    }
}

void CategoryLibrary::EraseAt(std::size_t index) {
    if (keys_[index]) {
        upperKeys_.erase(AnsiText::ToUpper(*keys_[index]));
    }
    categories_.erase(categories_.begin() + static_cast<std::ptrdiff_t>(index));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}
