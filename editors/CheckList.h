// A list of check marks whose rows a screen reader can switch: its "Toggle" action flips a row's
// mark exactly as Space does, where Qt's own list rows would only select or deselect the row.
#pragma once

#include <QListWidget>

class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);
};
