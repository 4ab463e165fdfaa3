// The window hints of a dialog that cannot be resized: a title bar with a close button only, no
// minimise or maximise button, which on a fixed box do nothing useful. A window manager that
// honours the hints follows them; openbox keeps its minimise button on every window (it lets no
// hint remove one), and Qt 6.4's own title bar on Wayland draws minimise and maximise on every
// window whatever it asks for, so DialogFit leaves the title room beside them.
#pragma once

#include <QWidget>

namespace FixedDialog {

inline void GiveHints(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

} // namespace FixedDialog
