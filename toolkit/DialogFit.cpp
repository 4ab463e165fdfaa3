#include "DialogFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>

#include <algorithm>

namespace {

// The margin around the title bar's text, icon and buttons, in pixels.
constexpr int kMargin = 8;
// The icon and the buttons beside the title.
constexpr int kTitleBarIcons = 4;

// Qt's own title bar on Wayland, which it draws where the compositor leaves the decoration to the
// window (weston does): the title in the application's font at 14 pixels, centred over the whole
// bar and cut off 77 pixels from its right edge, where the minimise, maximise and close buttons
// begin; Qt 6.4 draws all three on every window, whatever the window asks for. Its first paint
// centres the title by the width it has in the application's own size, so a larger 14-pixel title
// then reaches further right by the difference.
constexpr int kQtTitleBarPixels = 14;
constexpr int kQtTitleBarButtons = 77;
// The bar's borders beside the window's contents.
constexpr int kQtTitleBarBorders = 2 * 3;

int QtWaylandTitleBarWidth(const QString& title) {
    QFont font = QGuiApplication::font();
    const int own = QFontMetrics(font).horizontalAdvance(title);
    font.setPixelSize(kQtTitleBarPixels);
    const int drawn = QFontMetrics(font).horizontalAdvance(title);
    // Centred at first by `own`, the title ends at (bar + own) / 2 - own + drawn.
    const int reach = drawn + std::max(0, drawn - own);
    return reach + 2 * kQtTitleBarButtons + kMargin - kQtTitleBarBorders;
}

bool QtDrawsTitleBars() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

namespace DialogFit {

int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Each icon or button is a square as tall as the bar: the text's height and its margins.
    const int square = metrics.height() + kMargin;
    const int generic = metrics.horizontalAdvance(title) + kTitleBarIcons * square + 2 * kMargin;
    return QtDrawsTitleBars() ? std::max(generic, QtWaylandTitleBarWidth(title)) : generic;
}

void FitTitle(QDialog& dialog) {
    const int wanted = TitleBarWidth(dialog.windowTitle());
    const int extra = wanted - dialog.width();
    if (extra <= 0) {
        return;
    }
    const bool fixed = dialog.minimumWidth() == dialog.maximumWidth();
    if (dialog.layout() == nullptr) {
        // Placed controls: keep them in the middle of the wider box.
        for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow()) {
                child->move(child->x() + extra / 2, child->y());
            }
        }
    }
    if (fixed) {
        dialog.setFixedWidth(wanted);
    } else {
        dialog.setMinimumWidth(std::max(dialog.minimumWidth(), wanted));
        dialog.resize(wanted, dialog.height());
    }
}

} // namespace DialogFit

bool DialogFitter::eventFilter(QObject* watched, QEvent* event) {
    // A Show that the program sends, not one that the window system reports after a minimise:
    // then the dialog is not yet on the screen, and its place is still to be chosen.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isWindow() &&
            qobject_cast<QMessageBox*>(dialog) == nullptr) {
            // Before QDialog's own Show handling centres it on its owner, at its new width.
            DialogFit::FitTitle(*dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}
