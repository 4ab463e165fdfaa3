#include "ShippedCategories.h"

#include "AnsiText.h"
#include "CategoryLibrary.h"
#include "FileSystem.h"

namespace {

constexpr std::string_view kExtension = ".pz";

std::string FileNameOf(const std::string& name) {
    return AnsiText::NameOnDisk(name) + std::string(kExtension);
}

} // namespace

ShippedCategories::ShippedCategories(std::string shippedFolder, CategoryLibrary& categories)
    : shippedFolder_(std::move(shippedFolder)), categories_(categories) {}

bool ShippedCategories::Holds(const std::string& name) const {
    for (const auto& category : categories_) {
        if (AnsiText::EqualNoCase(category->CategoryName(), name)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ShippedCategories::Missing() const {
    std::vector<std::string> missing;
    for (const std::string& file :
         categories_.FileSystemInUse()->ListCategoryFiles(shippedFolder_)) {
        const std::string name =
            AnsiText::NameFromDisk(file.substr(0, file.size() - kExtension.size()));
        if (!name.empty() && !Holds(name)) {
            missing.push_back(name);
        }
    }
    return missing;
}

ShippedCategories::Outcome ShippedCategories::Add(const std::vector<std::string>& names) {
    Outcome outcome;
    for (const std::string& name : names) {
        const std::string failure = AddOne(name);
        if (failure.empty()) {
            outcome.added.push_back(name);
        } else {
            outcome.failed.push_back(AnsiText::ToUtf8(name) + ": " + failure);
        }
    }
    return outcome;
}

std::string ShippedCategories::AddOne(const std::string& name) {
    if (Holds(name)) {
        return "your folder has a category of that name";
    }
    FileSystem& files = *categories_.FileSystemInUse();
    std::string reason;
    const auto content = files.ReadAll(shippedFolder_ + "/" + FileNameOf(name), nullptr, &reason);
    if (!content) {
        return reason;
    }
    const std::string path = categories_.ProgramFolder() + "/" + FileNameOf(name);
    // A new file or none: whatever is at that path (a file the game could not read, another
    // program's) stays exactly as it is.
    if (!files.CreateNew(path, *content, &reason)) {
        return files.Exists(path) ? "a file of that name is already in your folder" : reason;
    }
    try {
        categories_.Add(path, name);
    } catch (const std::exception& error) {
        files.Remove(path, nullptr);
        return error.what();
    }
    return {};
}

std::string ShippedCategories::Report(const Outcome& outcome) {
    std::string report;
    if (!outcome.added.empty()) {
        report = outcome.added.size() == 1
                     ? "1 category was added:"
                     : std::to_string(outcome.added.size()) + " categories were added:";
        for (const std::string& name : outcome.added) {
            report += '\n';
            report += AnsiText::ToUtf8(name);
        }
    }
    if (!outcome.failed.empty()) {
        report += std::string(report.empty() ? "" : "\n\n") + "Not added:";
        for (const std::string& line : outcome.failed) {
            report += '\n';
            report += line;
        }
    }
    return report.empty() ? "No category was added." : report;
}
