// A list of check marks whose rows a screen reader can switch: its "Toggle" action flips a row's
// mark exactly as Space does, where Qt's own list rows would only select or deselect the row.
// A reader also hears the row that has the focus, with its mark (RowFocusAnnouncer), and each
// change of that mark, which Qt tells only as a change of the row's data, unspoken by Orca.
#pragma once

#include <QHash>
#include <QListWidget>

class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);

private:
    void AnnounceMark(QListWidgetItem* item);

    QHash<const QListWidgetItem*, Qt::CheckState> marks_; // as last told to a screen reader
};
