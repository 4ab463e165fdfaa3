// A list of check marks whose rows a screen reader can switch: its "Toggle" action flips a row's
// mark exactly as Space does, where Qt's own list rows would only select or deselect the row.
// A reader also hears the row that has the focus, with its mark, and each change of that mark:
// Qt announces the list itself after the row when the list takes the focus, and a changed mark
// only as a change of the row's data, which Orca does not speak.
#pragma once

#include <QHash>
#include <QListWidget>

class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void AnnounceCurrentRow();
    void AnnounceMark(QListWidgetItem* item);

    QHash<const QListWidgetItem*, Qt::CheckState> marks_; // as last told to a screen reader
};
