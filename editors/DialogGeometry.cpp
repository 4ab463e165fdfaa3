#include "DialogGeometry.h"

#include <QDialog>
#include <QLabel>

#include "FixedDialog.h"
#include "Twips.h"

namespace DialogGeometry {

void Place(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(Twips::ToRect(left, top, width, height));
}

void MakeFixedDialog(QDialog& dialog, int width, int height) {
    FixedDialog::GiveHints(dialog);
    dialog.setFixedSize(Twips::ToPixels(width), Twips::ToPixels(height));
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
