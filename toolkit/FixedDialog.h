// The window hints of a dialog that cannot be resized: a title bar with a close button only. A
// dialog left with Qt's default hints gets minimise and maximise buttons under some window managers
// (openbox among them), which on a fixed box do nothing useful.
#pragma once

#include <QWidget>

namespace FixedDialog {

inline void GiveHints(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

} // namespace FixedDialog
