#include "CategoryStartup.h"

#include <QCoreApplication>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "AnsiText.h"
#include "CategoryFolder.h"
#include "CategoryLibrary.h"
#include "CategoryName.h"
#include "FailureText.h"
#include "FileSystem.h"
#include "NumberedError.h"
#include "PlayerText.h"
#include "SafeFiles.h"

namespace {

using CategoryStartup::Translated;

// Temporary files younger than this may belong to a save that another copy of the game is making
// right now.
constexpr int kStaleTemporarySeconds = 10 * 60;

// Why a file could not be read, without its folder where it is the file itself: the status line
// is too narrow for the folder again.
std::string WithoutPath(const SystemError& error, const std::string& path) {
    return (error.path == path && error.leftBehind.empty() ? FailureText::What(error)
                                                           : FailureText::Of(error))
        .toStdString();
}

// A file name as the desktop shows it, also one from before names were UTF-8.
std::string Shown(const std::string& onDisk) {
    return AnsiText::Decode(onDisk);
}

std::string Report(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return {};
    }
    return Translated(
        QT_TRANSLATE_NOOP("CategoryStartup", "Not every category file could be used: %1."),
        {CategoryStartup::Listed(lines)});
}

// Adds the categories of `names`; a line for each file left out or unreadable.
std::vector<std::string> AddEach(CategoryLibrary& categories,
                                 const std::vector<std::string>& names) {
    std::vector<std::string> leftOut;
    for (const auto& name : names) {
        const std::string key = CategoryName::FromFileName(name).Text();
        // A file named just ".pz" would be a category without a name, which no dialog can name
        // to edit, rename or delete; it stays on disk, untouched.
        if (key.empty()) {
            leftOut.push_back(
                Translated(QT_TRANSLATE_NOOP("CategoryStartup", ".pz has no category name")));
            continue;
        }
        try {
            // Add refuses a name already taken (any letter case) before it opens the file.
            const auto category = categories.Add(name, key);
            if (category->Unreadable()) {
                const std::string why = WithoutPath(category->UnreadableError(), category->Path());
                leftOut.push_back(
                    Translated(QT_TRANSLATE_NOOP("CategoryStartup", "%1 cannot be read (%2)"),
                               {Shown(name), why}));
            }
        } catch (const NumberedError& error) {
            if (error.Number() == ErrorNumber::KeyAlreadyPresent) {
                const auto first = categories.Item(key);
                leftOut.push_back(
                    Translated(QT_TRANSLATE_NOOP("CategoryStartup", "%1 has the name of %2"),
                               {Shown(name), Shown(first->FileName())}));
            } else {
                leftOut.push_back(Translated(QT_TRANSLATE_NOOP("CategoryStartup", "%1 (%2)"),
                                             {Shown(name), FailureText::Of(error).toStdString()}));
            }
        } catch (const std::exception& error) {
            // One bad file must not keep the others from play.
            leftOut.push_back(Translated(QT_TRANSLATE_NOOP("CategoryStartup", "%1 (%2)"),
                                         {Shown(name), FailureText::Of(error).toStdString()}));
        }
    }
    return leftOut;
}

} // namespace

namespace CategoryStartup {

std::string Translated(const char* source, const std::vector<std::string>& values) {
    return PlayerText::Fill(QCoreApplication::translate("CategoryStartup", source).toStdString(),
                            values);
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string text = lines.empty() ? std::string() : lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        text = Translated(QT_TRANSLATE_NOOP("CategoryStartup", "%1; %2"), {text, lines[i]});
    }
    return text;
}

std::string Quoted(const std::string& path) {
    const char* home = std::getenv("HOME");
    const std::string_view homeFolder = home != nullptr ? home : "";
    const bool inHome = homeFolder.size() > 1 && homeFolder.front() == '/' &&
                        path.starts_with(homeFolder) &&
                        (path.size() == homeFolder.size() || path[homeFolder.size()] == '/');
    std::string quoted = "\u201C";
    if (inHome) {
        quoted += '~';
        quoted.append(path, homeFolder.size());
    } else {
        quoted += path;
    }
    quoted += "\u201D";
    return quoted;
}

std::string SkippedText(const CategoryLibrary::SkippedFile& file) {
    using Why = CategoryLibrary::SkippedFile::Why;
    switch (file.why) {
    case Why::ExtensionInOtherCase:
        return Translated(
            QT_TRANSLATE_NOOP("CategoryStartup",
                              "%1 is left out (a category file’s name ends in “.pz”, in "
                              "lower case)"),
            {Shown(file.name)});
    case Why::NotAFile:
        break;
    }
    return Translated(QT_TRANSLATE_NOOP("CategoryStartup", "%1 is not a file"), {Shown(file.name)});
}

std::string AddCategoryFiles(CategoryLibrary& categories) {
    const std::string& folder = categories.Folder();
    const auto& fileSystem = categories.FileSystemInUse();
    std::vector<CategoryLibrary::SkippedFile> notFiles;
    const auto listed = CategoryLibrary::ListCategoryFiles(*fileSystem, folder, &notFiles);
    if (!listed) {
        return Translated(
            QT_TRANSLATE_NOOP("CategoryStartup", "Cannot read %1 (%2): no puzzles to play."),
            {Quoted(folder), listed.Error().text});
    }
    const std::vector<std::string>& names = listed.Value();
    std::string notice;
    if (const auto writable = fileSystem->CheckCanChange(folder); !writable) {
        notice = Translated(
            QT_TRANSLATE_NOOP("CategoryStartup", "Cannot write to %1 (%2): changes are not saved."),
            {Quoted(folder), writable.Error().text});
    }
    std::vector<std::string> leftOut;
    const SafeFiles files(fileSystem);
    for (const auto& failure : files.RemoveStaleTemporaries(folder, kStaleTemporarySeconds)) {
        leftOut.push_back(
            Translated(QT_TRANSLATE_NOOP("CategoryStartup",
                                         "a stale temporary file could not be removed (%1)"),
                       {failure}));
    }
    for (const auto& file : notFiles) {
        leftOut.push_back(SkippedText(file));
    }
    if (names.empty() && notFiles.empty() && notice.empty()) {
        if (folder == CategoryFolder::PlayerFolder()) {
            // The player's own folder is filled with the shipped categories when it is made.
            return Translated(QT_TRANSLATE_NOOP("CategoryStartup",
                                                "No category files. To get the shipped ones back, "
                                                "delete %1 and restart."),
                              {Quoted(folder)});
        }
        return Translated(QT_TRANSLATE_NOOP("CategoryStartup",
                                            "No category files in %1. Add one from the Categories "
                                            "menu."),
                          {Quoted(folder)});
    }
    const auto added = AddEach(categories, names);
    leftOut.insert(leftOut.end(), added.begin(), added.end());
    const std::string report = Report(leftOut);
    if (notice.empty() || report.empty()) {
        return notice + report;
    }
    return notice + " " + report;
}

} // namespace CategoryStartup
