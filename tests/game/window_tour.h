// Every window, dialog and message box of the game, opened one after another as a player reaches
// them, each handed to a look-over while it is on the screen: the main window playing, won and
// lost with its menus, the solve dialog, the category and puzzle editors with the boxes they
// raise (invalid, failed and refused input, import and export reports, failures to save),
// Category Options, Add Shipped Categories, statistics, the about box, the fill progress and the
// long-status window, in the language of the locale given (the game's and Qt's translations).
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace windowtour {

// `window` is shown and laid out; `where` names it for a failure message.
using Look = std::function<void(QWidget& window, const QString& where)>;

// Plays the tour in `locale`'s language ("fr_FR"; English when the game has no translation for it),
// in a folder of its own named after it under the tests' temporary folder.
void VisitEveryWindow(const char* locale, const Look& look);

} // namespace windowtour
