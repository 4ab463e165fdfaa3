// Puts the player's texts into the desktop's language: the game's own translation from the data
// folder and Qt's for its standard buttons and dialogs. A language without a translation keeps
// the English texts; nothing about a missing translation is an error.
#pragma once

#include <QLocale>
#include <QString>

class QObject;

namespace Translations {

// Installs the translators for `locale`'s languages in order of preference (QLocale() follows
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG). They belong to `owner` and are uninstalled when it
// goes. Returns the language of the game's translation that was loaded ("de"), or an empty text
// when English stays.
QString Install(QObject& owner, const QLocale& locale = QLocale());

} // namespace Translations
