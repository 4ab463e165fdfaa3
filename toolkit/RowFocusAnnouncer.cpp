#include "RowFocusAnnouncer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QTimer>

RowFocusAnnouncer::RowFocusAnnouncer(QAbstractItemView& view) : QObject(&view), view_(view) {
    view.installEventFilter(this);
}

void RowFocusAnnouncer::Install(QAbstractItemView& view) {
    new RowFocusAnnouncer(view);
}

bool RowFocusAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && event->type() == QEvent::FocusIn) {
        // Qt tells of the list's own focus after its focus-in handler: the row comes after that.
        QTimer::singleShot(0, this, [this] {
            if (view_.hasFocus()) {
                AnnounceCurrentRow();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

void RowFocusAnnouncer::AnnounceCurrentRow() {
    const QModelIndex current = view_.currentIndex();
    if (!QAccessible::isActive() || !current.isValid()) {
        return;
    }
    // A list's accessible children are its rows, in order (as Qt's own focus events number them).
    QAccessibleEvent focus(&view_, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
}
