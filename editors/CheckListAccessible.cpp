/*
 * Gives a screen reader a list whose rows are check boxes. CheckListAccessible stands for the list
 * widget and answers for its rows with CheckRowAccessible objects. RowOf makes these the first
 * time a row is asked for, registers them with Qt's accessibility registry, and keeps their ids in
 * rows_. Each row holds the list through a QPointer and its item by pointer. A row's Toggle action
 * flips its check state, and the destructor deletes every registered row interface.
 */
#include "CheckListAccessible.h"

#include <QKeySequence>
#include <QListWidget>
#include <QPointer>

namespace {

// One row, seen as a check box with no children of its own. It is no QObject, so object() answers
// null and parent() leads back to the list's interface.
class CheckRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CheckRowAccessible(QListWidget* list, QListWidgetItem* item) : list_(list), item_(item) {}

    // A row is valid while its list exists and still holds the item. text, rect, state and
    // doAction test this before they touch the item.
    bool isValid() const override { return list_ && list_->row(item_) >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return list_ ? QAccessible::queryAccessibleInterface(list_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? item_->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect area = list_->visualItemRect(item_);
        return QRect(list_->viewport()->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.checkable = true;
        s.checked = item_->checkState() == Qt::Checked;
        s.focusable = true;
        s.selectable = true;
        s.selected = item_->isSelected();
        // Focused only while the list itself holds keyboard focus and this row is its current
        // item, as focusChild reports it.
        s.focused = list_->hasFocus() && list_->currentItem() == item_;
        s.invisible = !list_->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    // Names Space in the platform's own spelling, the key that flips a row's mark in the list.
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == toggleAction()
                   ? QStringList{QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)}
                   : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() && isValid()) {
            // A partially checked row becomes checked and a checked one unchecked; the change goes
            // through the item, so the list's data changes as it does for Space.
            item_->setCheckState(item_->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    }

private:
    // Turns null when the list is destroyed, which isValid, window and parent test for.
    QPointer<QListWidget> list_;
    QListWidgetItem* const item_;
};

} // namespace

CheckListAccessible::CheckListAccessible(QListWidget* list)
    : QAccessibleWidget(list, QAccessible::List) {}

// Row interfaces are registered with Qt rather than owned as members, so each id is deleted here
// along with the list's interface.
CheckListAccessible::~CheckListAccessible() {
    for (const QAccessible::Id id : std::as_const(rows_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QListWidget* CheckListAccessible::List() const {
    return static_cast<QListWidget*>(widget());
}

// Reuses a row's interface once made, so a reader that asks twice gets the same object and id. A
// null item gives null: an index past the end, or a point over no row.
QAccessibleInterface* CheckListAccessible::RowOf(QListWidgetItem* item) const {
    if (!item) {
        return nullptr;
    }
    auto found = rows_.constFind(item);
    if (found == rows_.constEnd()) {
        auto* row = new CheckRowAccessible(List(), item);
        found = rows_.insert(item, QAccessible::registerAccessibleInterface(row));
    }
    return QAccessible::accessibleInterface(*found);
}

int CheckListAccessible::childCount() const {
    return List()->count();
}

QAccessibleInterface* CheckListAccessible::child(int index) const {
    return RowOf(List()->item(index));
}

// Searches only rows already handed out; an interface this list never made gives -1.
int CheckListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child) {
            return List()->row(it.key());
        }
    }
    return -1;
}

QAccessibleInterface* CheckListAccessible::childAt(int x, int y) const {
    // Qt asks in screen coordinates, while itemAt wants the viewport's; rect maps the other way.
    const QPoint local = List()->viewport()->mapFromGlobal(QPoint(x, y));
    return RowOf(List()->itemAt(local));
}

QAccessibleInterface* CheckListAccessible::focusChild() const {
    // No row is focused while focus is elsewhere, even though the list keeps a current item.
    return List()->hasFocus() ? RowOf(List()->currentItem()) : nullptr;
}
