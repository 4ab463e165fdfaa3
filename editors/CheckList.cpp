/*
 * A list of checkable rows that installs, once per program run, an accessibility factory giving it
 * its own accessible interface, and tells assistive tools when a row's mark really changes. It
 * remembers each row's last mark, added as rows are inserted and dropped before they are removed,
 * so itemChanged for other edits announces nothing.
 */
#include "CheckList.h"

#include <QAccessible>

#include "CheckListAccessible.h"
#include "RowFocusAnnouncer.h"

namespace {

QAccessibleInterface* CheckListFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CheckList::staticMetaObject.className())) {
        if (auto* list = qobject_cast<CheckList*>(object)) {
            return new CheckListAccessible(list);
        }
    }
    // Answering nullptr leaves the object to any other factory or to Qt's default.
    return nullptr;
}

} // namespace

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
    // The factory answers only for this class's own name, so every other list keeps Qt's own.
    static const bool installed = [] {
        // The static local runs this once, however many lists are built.
        QAccessible::installFactory(CheckListFactory);
        return true;
    }();
    (void)installed;
    connect(this, &QListWidget::itemChanged, this, &CheckList::AnnounceMark);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int i = first; i <= last; ++i) {
                    marks_.insert(item(i), item(i)->checkState());
                }
            });
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                for (int i = first; i <= last; ++i) {
                    marks_.remove(item(i));
                }
            });
    RowFocusAnnouncer::Install(*this);
}

void CheckList::AnnounceMark(QListWidgetItem* item) {
    const Qt::CheckState mark = item->checkState();
    const auto known = marks_.constFind(item);
    // A row with no remembered mark counts as unchanged; its mark is recorded so the next change
    // is announced.
    const bool changed = known != marks_.constEnd() && known.value() != mark;
    marks_.insert(item, mark);
    if (!changed || !QAccessible::isActive()) {
        return;
    }
    // The set flag names which state changed, not its new value; setChild points tools at the row.
    QAccessible::State states;
    states.checked = true;
    QAccessibleStateChangeEvent event(this, states);
    event.setChild(row(item));
    QAccessible::updateAccessibility(&event);
}
