#include "DialogGeometry.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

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

int WidthForText(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    // Asked about a text wider than any least width (Fusion's is 80 pixels), the style adds only
    // its frame and margins.
    constexpr int kWide = 1000;
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    return button.style()
               ->sizeFromContents(QStyle::CT_PushButton, &option, text + QSize(kWide, 0), &button)
               .width() -
           kWide;
}

namespace {

// How many pixels the widest text of `buttons` lacks; 0 when every text fits.
int Shortfall(std::initializer_list<QPushButton*> buttons) {
    int lacking = 0;
    for (const QPushButton* button : buttons) {
        lacking = std::max(lacking, WidthForText(*button) - button->width());
    }
    return lacking;
}

} // namespace

void FitButtonColumn(QDialog& dialog, std::initializer_list<QPushButton*> column) {
    const int extra = Shortfall(column);
    if (extra == 0) {
        return;
    }
    for (QPushButton* button : column) {
        button->resize(button->width() + extra, button->height());
    }
    dialog.setFixedSize(dialog.width() + extra, dialog.height());
}

void FitButtonRow(std::initializer_list<QPushButton*> row) {
    const int extra = Shortfall(row);
    // From the right end: each button moves left by what it and those right of it grew.
    int moved = 0;
    for (auto button = std::rbegin(row); button != std::rend(row) && extra > 0; ++button) {
        moved += extra;
        (*button)->setGeometry((*button)->x() - moved, (*button)->y(), (*button)->width() + extra,
                               (*button)->height());
    }
}

} // namespace DialogGeometry
