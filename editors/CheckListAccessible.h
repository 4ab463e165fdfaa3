// What a screen reader sees of a CheckList: a list whose rows are check items with a "Toggle"
// action that flips the row's mark.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QListWidget;
class QListWidgetItem;

class CheckListAccessible : public QAccessibleWidget {
public:
    explicit CheckListAccessible(QListWidget* list);
    ~CheckListAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QListWidget* List() const;
    QAccessibleInterface* RowOf(QListWidgetItem* item) const;

    // One interface per row, kept for the list's life so a reader's handle on a row stays valid.
    mutable QHash<QListWidgetItem*, QAccessible::Id> rows_;
};
