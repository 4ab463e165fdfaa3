// Opens the games web page, an address fixed by the build, in the desktop's web browser.
#pragma once

#include <QUrl>

namespace modHyperlink {

QUrl GamesWebAddress();

// The browser runs as a program of its own; whether it could be started is not looked at.
void OpenGamesWebSite();

} // namespace modHyperlink
