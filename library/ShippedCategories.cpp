/*
 * Lists the shipped category files a player's collection lacks and copies the chosen ones into the
 * player's folder. Add builds a name-to-file map once, then runs AddOne for each name. AddOne
 * refuses a name the collection already holds, reads the shipped file whole, creates it as a new
 * file in the collection's folder, and only then adds it to the collection. When that last step
 * throws, it deletes the file it just made.
 */
#include "ShippedCategories.h"

#include "CategoryLibrary.h"
#include "CategoryName.h"
#include "FileSystem.h"
#include "NumberedError.h"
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
    // A shipped folder that cannot be listed gives no missing names rather than an error.
    if (!files) {
        return missing;
    }
    for (const std::string& file : files.Value()) {
        const std::string name = CategoryName::FromFileName(file).Text();
        // A file name that yields no category name is skipped, so an empty name is never offered.
        if (!name.empty() && !Holds(name)) {
            missing.push_back(name);
        }
    }
    return missing;
}

std::map<std::string, std::string> ShippedCategories::FilesByName() const {
    std::map<std::string, std::string> files;
    const auto listed =
        CategoryLibrary::ListCategoryFiles(*categories_.FileSystemInUse(), shippedFolder_);
    if (listed) {
        for (const std::string& file : listed.Value()) {
            // emplace keeps the first file listed for a name, so a later file that maps to the
            // same name is ignored.
            files.emplace(CategoryName::FromFileName(file).Text(), file);
        }
    }
    return files;
}

ShippedCategories::Outcome ShippedCategories::Add(const std::vector<std::string>& names) {
    const auto files = FilesByName();
    Outcome outcome;
    for (const std::string& name : names) {
        // A name no shipped file stands for is looked for where its own file name would be.
        const auto file = files.find(name);
        if (auto failure =
                AddOne(name, file != files.end() ? file->second : CategoryName(name).FileName())) {
            outcome.failed.push_back(std::move(*failure));
        } else {
            outcome.added.push_back(name);
        }
    }
    return outcome;
}

std::optional<ShippedCategories::Failure> ShippedCategories::AddOne(const std::string& name,
                                                                    const std::string& fileName) {
    using Why = Failure::Why;
    // Checked before any file is touched, so a held name reads nothing and creates nothing.
    if (Holds(name)) {
        return Failure{name, Why::AlreadyHeld, {}};
    }
    const SafeFiles files(categories_.FileSystemInUse());
    // The file keeps the shipped file's name byte for byte, also one named in Windows-1252.
    const auto content = files.ReadAll(CategoryName::PathOf(shippedFolder_, fileName));
    if (!content) {
        return Failure{name, Why::System, content.Error()};
    }
    const std::string path = CategoryName::PathOf(categories_.Folder(), fileName);
    // A new file or none: whatever is at that path (a file the game could not read, another
    // program's) stays exactly as it is.
    const auto created = files.CreateNew(path, content.Value().bytes);
    if (!created) {
        // Exists is also true when the system cannot tell, so an unclear failure beside something
        // at the path counts as a file in the way, not a system error.
        if (created.Error().Is(std::errc::file_exists) || files.Exists(path)) {
            return Failure{name, Why::FileInTheWay, {}};
        }
        return Failure{name, Why::System, created.Error()};
    }
    try {
        categories_.Add(path, name);
    } catch (const NumberedError& error) {
        (void)files.Remove(path);
        // An error whose cause names no file is turned into one naming the new file's path, with
        // the exception's message as the reason.
        return Failure{name, Why::System,
                       error.Cause().path.empty()
                           ? SystemError::Because(SystemError::Cause::System, path, error.what())
                           : error.Cause()};
    }
    return std::nullopt;
}
