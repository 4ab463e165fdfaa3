/*
 * Opens the games address fixed by the build in the desktop browser, ignoring whether a browser
 * started.
 */
#include "modHyperlink.h"

#include <QDesktopServices>

namespace modHyperlink {

QUrl GamesWebAddress() {
    return QUrl(QStringLiteral(GALLOWBY_WEB_ADDRESS), QUrl::StrictMode);
}

void OpenGamesWebSite() {
    QDesktopServices::openUrl(GamesWebAddress());
}

} // namespace modHyperlink
