/*
 * Opens the games address fixed by the build in the desktop browser. When that fails, it shows a
 * modal message box over owner with the address.
 */
#include "WebLink.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>

#include "FixedDialog.h"

namespace WebLink {

QUrl GamesWebAddress() {
    return QUrl(QStringLiteral(GALLOWBY_WEB_ADDRESS), QUrl::StrictMode);
}

bool OpenGamesWebSite(QWidget* owner) {
    const QUrl address = GamesWebAddress();
    if (QDesktopServices::openUrl(address)) {
        return true;
    }
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("WebLink", "Gallowby"),
                    QCoreApplication::translate("WebLink", "No web browser could be opened."), QMessageBox::Ok, owner);
    box.setInformativeText(QCoreApplication::translate("WebLink", "The games page is at:\n") +
                           address.toString(QUrl::FullyEncoded));
    // Plain text shows the address exactly as written, and the interaction flags let it be
    // selected with mouse or keyboard for copying.
    box.setTextFormat(Qt::PlainText);
    FixedDialog::GiveHints(box);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
    return false;
}

} // namespace WebLink
