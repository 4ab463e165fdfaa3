#include "CategoryName.h"

#include <algorithm>

#include "AnsiText.h"

CategoryName::CategoryName(std::string text) : text_(std::move(text)) {}

const std::string& CategoryName::Text() const {
    return text_;
}

bool CategoryName::CanBeFileName() const {
    return IsSafeFileName(text_);
}

bool CategoryName::IsSafeFileName(std::string_view fileName) {
    return fileName.find('/') == std::string_view::npos &&
           fileName.find('\0') == std::string_view::npos;
}

bool CategoryName::IsValidTyped() const {
    return text_.size() <= kMaxTypedLength &&
           std::all_of(text_.begin(), text_.end(), IsValidTypedCharacter);
}

bool CategoryName::IsValidTypedCharacter(char c) {
    return std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos && c != '\0';
}

std::string CategoryName::Key() const {
    return AnsiText::ToUpper(text_);
}

bool CategoryName::SameAs(std::string_view other) const {
    return AnsiText::EqualNoCase(text_, other);
}

std::string CategoryName::FileName() const {
    return AnsiText::NameOnDisk(text_) + std::string(kExtension);
}

std::string CategoryName::PathIn(const std::string& folder) const {
    return PathOf(folder, FileName());
}

std::string CategoryName::PathOf(const std::string& folder, const std::string& fileName) {
    return folder.empty() ? fileName : folder + "/" + fileName;
}

bool CategoryName::IsCategoryFileName(std::string_view fileName) {
    return fileName.ends_with(kExtension);
}

std::string CategoryName::ShownFromFileName(std::string_view fileName) {
    return AnsiText::ShownFileName(fileName.substr(0, fileName.size() - kExtension.size()));
}

bool CategoryName::HasExtensionInOtherCase(std::string_view fileName) {
    if (fileName.size() < kExtension.size() || IsCategoryFileName(fileName)) {
        return false;
    }
    const std::string_view end = fileName.substr(fileName.size() - kExtension.size());
    return end[0] == '.' && (end[1] == 'p' || end[1] == 'P') && (end[2] == 'z' || end[2] == 'Z');
}

CategoryName CategoryName::FromFileName(std::string_view fileName) {
    return CategoryName(
        AnsiText::NameFromDisk(fileName.substr(0, fileName.size() - kExtension.size())));
}
