// The player's own category folder, where every category is read and written unless the command
// line names another folder, and its filling at the first start.
#pragma once

#include <string>

namespace CategoryFolder {

// $XDG_DATA_HOME/gallowby when XDG_DATA_HOME holds an absolute path, else
// $HOME/.local/share/gallowby (the home folder of the password database when HOME is unset).
std::string PlayerFolder();

// When nothing is at `folder`: creates it holding a copy of every category file (*.pz) of
// `programFolder` if that holds any (a portable copy, or a folder played under earlier builds),
// else of every one of `shippedFolder`. The folder is filled under a temporary name beside it and
// then renamed into place without replacing anything, so it appears whole or not at all, and an
// existing folder, even an empty one, is never filled again. The folder is private to the player
// (mode 0700, as the XDG base directory rules ask).
// Returns "" or, when the folder could not be made, what the player should be told: UTF-8 naming
// the folder and the system's reason.
std::string FillAtFirstStart(const std::string& folder, const std::string& programFolder,
                             const std::string& shippedFolder);

} // namespace CategoryFolder
