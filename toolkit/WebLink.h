// Opens the games web page, an address fixed by the build, in the desktop's web browser.
#pragma once

#include <QUrl>

class QWidget;

namespace WebLink {

QUrl GamesWebAddress();

// The browser runs as a program of its own. When none could be started, a message box over
// `owner` says so and shows the address, selectable for copying; returns whether one started.
bool OpenGamesWebSite(QWidget* owner = nullptr);

} // namespace WebLink
