#include "DialogGeometry.h"

#include <cmath>

#include <QDialog>

namespace DialogGeometry {

int Twips(int twips) {
    return static_cast<int>(std::nearbyint(twips / 15.0));
}

void Place(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void MakeFixedDialog(QDialog& dialog, int width, int height) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(Twips(width), Twips(height));
}

} // namespace DialogGeometry
