/*
 * Implements the name rules on UTF-8 text. File-name safety looks at raw bytes for '/' and NUL,
 * while the typed-name check counts and tests decoded characters. Sameness compares upper-cased or
 * case-blind text through Utf8. File names append kExtension, and FromFileName strips it and hands
 * the rest to AnsiText::Decode.
 */
#include "CategoryName.h"

#include <algorithm>

#include "AnsiText.h"
#include "Utf8.h"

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
    // The limit is in characters, not bytes, so a 20-character name with accented letters can take
    // more than 20 bytes.
    return Utf8::Length(text_) <= kMaxTypedLength &&
           std::ranges::all_of(Utf8::ToCodePoints(text_), IsValidTypedCharacter);
}

bool CategoryName::IsValidTypedCharacter(char32_t c) {
    return std::u32string_view(U"\\/:*?\"<>|").find(c) == std::u32string_view::npos && c != U'\0';
}

std::string CategoryName::Key() const {
    return Utf8::ToUpper(text_);
}

bool CategoryName::SameAs(std::string_view other) const {
    return Utf8::EqualNoCase(text_, other);
}

std::string CategoryName::FileName() const {
    return text_ + std::string(kExtension);
}

std::string CategoryName::PathIn(const std::string& folder) const {
    return PathOf(folder, FileName());
}

std::string CategoryName::PathOf(const std::string& folder, const std::string& fileName) {
    // For example, folder "" with "Films.pz" gives "Films.pz", and folder "cats" gives
    // "cats/Films.pz".
    return folder.empty() ? fileName : folder + "/" + fileName;
}

bool CategoryName::IsCategoryFileName(std::string_view fileName) {
    return fileName.ends_with(kExtension);
}

bool CategoryName::HasExtensionInOtherCase(std::string_view fileName) {
    // The size test keeps the substr below from starting before the name, and the lower-case ".pz"
    // is excluded, so only a different letter case returns true.
    if (fileName.size() < kExtension.size() || IsCategoryFileName(fileName)) {
        return false;
    }
    const std::string_view end = fileName.substr(fileName.size() - kExtension.size());
    // "Films.PZ" ends in ".PZ" and passes; "Films.pz" was already turned away above.
    return end[0] == '.' && (end[1] == 'p' || end[1] == 'P') && (end[2] == 'z' || end[2] == 'Z');
}

CategoryName CategoryName::FromFileName(std::string_view fileName) {
    // Cuts the three bytes of kExtension, so "Films.pz" yields "Films" before decoding.
    return CategoryName(AnsiText::Decode(fileName.substr(0, fileName.size() - kExtension.size())));
}
