// A category's name, and every rule about it: which names a category may have, when two names are
// the same, and the file that keeps the category. The text is UTF-8; the file is "<name>.pz" in
// the category folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CategoryName {
public:
    // What every category file's name ends in (lower case only).
    static constexpr std::string_view kExtension = ".pz";
    // The longest name a player may give a category, in characters.
    static constexpr std::size_t kMaxTypedLength = 20;

    explicit CategoryName(std::string text);

    const std::string& Text() const;

    // True when the name can stand in a file name in the folder: no '/', which would reach
    // another folder, and no NUL, which would cut the path short. Every name read from disk can.
    bool CanBeFileName() const;
    // The same for a file name as it stands on disk.
    static bool IsSafeFileName(std::string_view fileName);

    // True when a player may give a category this name: at most kMaxTypedLength characters,
    // none of them a NUL or one of \ / : * ? " < > |, which file names on other systems cannot
    // hold (the folder may be shared with them). Names read from disk are taken as they are.
    bool IsValidTyped() const;
    static bool IsValidTypedCharacter(char32_t c);

    // Names are the same without regard to letter case: equal keys, equal names.
    std::string Key() const;
    bool SameAs(std::string_view other) const;

    // "<name>.pz".
    std::string FileName() const;
    // FileName() in `folder`.
    std::string PathIn(const std::string& folder) const;
    // `fileName` in `folder`; `fileName` alone when `folder` is "".
    static std::string PathOf(const std::string& folder, const std::string& fileName);

    // True for a name (without folder) that ends in ".pz", as every category file's name does.
    static bool IsCategoryFileName(std::string_view fileName);
    // True for a name ending in ".PZ", ".Pz" or ".pZ": a category file where letter case does not
    // count, so a player may take it for one; here it is not.
    static bool HasExtensionInOtherCase(std::string_view fileName);
    // The name a category file stands for: its name without ".pz", or, when that is not UTF-8 (a
    // file named by an earlier version), its bytes read as Windows-1252.
    // REQUIRES: IsCategoryFileName(fileName).
    static CategoryName FromFileName(std::string_view fileName);

private:
    std::string text_;
};
