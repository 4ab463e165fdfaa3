// Dialogs that show their whole title and open over their owner, whatever draws the title bar.
// The window manager draws a dialog's title in its own font and cuts off what does not fit (under
// weston "Category Options" read "Category Optio" in the designed width). DialogFitter, installed
// on the application, widens every dialog as it is shown to the width its title needs, before Qt
// centres it on its owner's window. Message boxes are left to Qt, which sizes them for their titles
// itself.
#pragma once

#include <QObject>
#include <QString>

class QDialog;
class QEvent;

namespace DialogFit {

// The least outer width at which a title bar shows `title` whole: the title's width in the bold
// window font, with room for an icon, three buttons (window managers such as openbox give every
// dialog a minimise and a maximise button too, whatever it asks for) and the frame's borders. On
// Wayland also the width at which Qt's own title bar, drawn where the compositor draws none, shows
// it beside its three buttons.
int TitleBarWidth(const QString& title);

// Widens `dialog` to TitleBarWidth of its title. A dialog laid out by a layout grows with it; a
// fixed dialog of placed controls grows on both sides, its controls kept in the middle.
void FitTitle(QDialog& dialog);

} // namespace DialogFit

// Applies FitTitle to every dialog the application shows, as it is shown, before it is placed.
class DialogFitter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
