// The puzzle editor's changes to one category that are not yet in its file, kept on disk while
// the editor is open, so that a game that stops (killed, a logout, a crash, a disk that refused
// the save) loses none of them: one small file per category in the state folder, replaced whole
// at every change and removed once the changes are saved or cancelled. A record found at the
// next start is offered to the player, who may have its changes made to the category as it then
// is (PuzzleChanges::ApplyTo).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FileResult.h"
#include "PuzzleChanges.h"
#include "SafeFiles.h"

class RecoveryRecord {
public:
    // What a record holds: the category's folder and name (as the library spells them) and the
    // changes.
    struct Content {
        std::string folder;
        std::string category;
        PuzzleChanges changes;
    };
    // A record left behind by an earlier run.
    struct LeftBehind {
        std::string path;
        Content content;
    };

    // The record of the category `category` of the category folder `categoryFolder`, kept in
    // `folder` (the state folder; made when the first change needs it).
    RecoveryRecord(std::shared_ptr<FileSystem> fileSystem, std::string folder,
                   std::string categoryFolder, std::string category);

    const std::string& Path() const { return path_; }

    // Keeps `changes` as the category's unsaved work, replacing what the record held; with no
    // changes, removes the record.
    FileResult<> Keep(const PuzzleChanges& changes);
    // Removes the record: its changes were saved, or the player threw them away.
    void Remove();

    // The records in `folder`, sorted by path; a file that is not a whole record is skipped.
    static std::vector<LeftBehind> FindLeftBehind(std::shared_ptr<FileSystem> fileSystem,
                                                  const std::string& folder);
    // Removes the record at `path`.
    static void Remove(std::shared_ptr<FileSystem> fileSystem, const std::string& path);

    // The text form: a first line naming the format, the category's folder and name, a line per
    // change, and a last line that a record cut short lacks.
    static std::string ToText(const Content& content);
    // nullopt for anything ToText could not have written (also a record cut short).
    static std::optional<Content> FromText(std::string_view text);

private:
    std::shared_ptr<FileSystem> fileSystem_;
    std::string folder_;
    std::string categoryFolder_;
    std::string category_;
    std::string path_;
    bool kept_ = false;
};
