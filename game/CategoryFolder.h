// The player's own category folder, where every category is read and written unless the command
// line names another folder, and its filling at the first start.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FileSystem;

namespace CategoryFolder {

// $XDG_DATA_HOME/gallowby when XDG_DATA_HOME holds an absolute path, else
// $HOME/.local/share/gallowby (the home folder of the password database when HOME is unset).
std::string PlayerFolder();

// Told how far a fill has come: `done` of `total` files, first with 0 before any is copied, last
// with `total`, so that a window can show the progress of a long fill.
using FillProgress = std::function<void(std::size_t done, std::size_t total)>;

// Called at every start. First removes the fill folders that an interrupted earlier fill left
// beside `folder` (RemoveStaleFills). Then, when nothing is at `folder`: creates it holding a copy
// of every category file (*.pz) of `programFolder` if that holds any (a portable copy, or a folder
// played under earlier builds), else of every one of the shipped library of `language` in
// `shippedFolder` (ShippedLibraries::FolderFor: the English one when that language ships none).
// `language` is the code of the language the windows speak ("de"; "" for English). A file that
// cannot be read is left out and named; when no file at all can be copied, or neither folder holds
// any, no folder is made, so that a later start fills it once there is something to fill it from.
// The folder is filled under a temporary name beside it and then renamed into place without
// replacing anything, so it appears whole or not at all, and an existing folder, even an empty
// one, is never filled again. The folder is private to the player (mode 0700, as the XDG base
// directory rules ask). Returns "" or what the player should be told, in UTF-8: why the folder
// could not be made (naming it and the system's reason), where the category files were looked for
// when there were none, which files could not be copied and why. Every file operation goes through
// `fileSystem` (null: the real one); `progress`, when given, is told how far the fill has come.
std::string FillAtFirstStart(const std::string& folder, const std::string& programFolder,
                             const std::string& shippedFolder, const std::string& language,
                             std::shared_ptr<FileSystem> fileSystem = nullptr,
                             const FillProgress& progress = {});

// Removes the folders ".gallowby-fill-XXXXXX" in `parent` that a fill killed part-way left
// behind: at once when no process holds the lock a live fill keeps on its folder, else (a file
// system without locks) once they are old enough that no fill running now in another copy of the
// game can own them. Only real folders of that name are removed, with what they hold, never
// following a link.
// Returns a line per folder that could not be removed.
std::vector<std::string> RemoveStaleFills(FileSystem& files, const std::string& parent);

} // namespace CategoryFolder
