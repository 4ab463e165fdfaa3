#include "DialogGeometry.h"

#include <cmath>

#include <QDialog>
#include <QLabel>

#include "FixedDialog.h"

namespace DialogGeometry {

int Twips(int twips) {
    return static_cast<int>(std::nearbyint(twips / 15.0));
}

void Place(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void MakeFixedDialog(QDialog& dialog, int width, int height) {
    FixedDialog::GiveHints(dialog);
    dialog.setFixedSize(Twips(width), Twips(height));
}

void FitLabelHeight(QDialog& dialog, QLabel& label) {
    const int extra = label.heightForWidth(label.width()) - label.height();
    if (extra <= 0) {
        return;
    }
    const int below = label.geometry().bottom();
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != &label && child->y() > below) {
            child->move(child->x(), child->y() + extra);
        }
    }
    label.resize(label.width(), label.height() + extra);
    dialog.setFixedSize(dialog.width(), dialog.height() + extra);
}

} // namespace DialogGeometry
