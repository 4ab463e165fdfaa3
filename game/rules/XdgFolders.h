// The player's own folders by the XDG base directory rules: each is the variable's value when that
// is an absolute path, else its default below the home folder (HOME, or the password database's
// home folder when HOME is unset or not absolute).
#pragma once

#include <string>

namespace XdgFolders {

// $XDG_DATA_HOME/gallowby, default ~/.local/share/gallowby: the player's categories.
std::string Data();
// $XDG_CONFIG_HOME/gallowby, default ~/.config/gallowby: the settings.
std::string Config();
// $XDG_STATE_HOME/gallowby, default ~/.local/state/gallowby: the record of play.
std::string State();

} // namespace XdgFolders
