#include "ShippedCategories.h"

#include "AnsiText.h"
#include "CategoryLibrary.h"
#include "CategoryName.h"
#include "FileSystem.h"
#include "SafeFiles.h"

ShippedCategories::ShippedCategories(std::string shippedFolder, CategoryLibrary& categories)
    : shippedFolder_(std::move(shippedFolder)), categories_(categories) {}

bool ShippedCategories::Holds(const std::string& name) const {
    return categories_.Find(name) != nullptr;
}

std::vector<std::string> ShippedCategories::Missing() const {
    std::vector<std::string> missing;
    const auto files =
        CategoryLibrary::ListCategoryFiles(*categories_.FileSystemInUse(), shippedFolder_);
    if (!files) {
        return missing;
    }
    for (const std::string& file : files.Value()) {
        const std::string name = CategoryName::FromFileName(file).Text();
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
    const SafeFiles files(categories_.FileSystemInUse());
    const auto content = files.ReadAll(CategoryName(name).PathIn(shippedFolder_));
    if (!content) {
        return content.Error().Reason();
    }
    const std::string path = CategoryName(name).PathIn(categories_.Folder());
    // A new file or none: whatever is at that path (a file the game could not read, another
    // program's) stays exactly as it is.
    const auto created = files.CreateNew(path, content.Value().bytes);
    if (!created) {
        return created.Error().Is(std::errc::file_exists) || files.Exists(path)
                   ? "a file of that name is already in your folder"
                   : created.Error().Reason();
    }
    try {
        categories_.Add(path, name);
    } catch (const std::exception& error) {
        (void)files.Remove(path);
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
