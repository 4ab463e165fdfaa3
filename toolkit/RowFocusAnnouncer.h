// Tells a screen reader the row that has the focus when a list takes the focus. Qt announces the
// focused row first and the list itself after it, so Orca lands on the list and says only "list"
// or "List with 3 items": the player never hears which row is current, nor its check mark. This
// announces the current row again once the list's own focus has been told.
#pragma once

#include <QObject>

class QAbstractItemView;

class RowFocusAnnouncer : public QObject {
    Q_OBJECT
public:
    // Watches `view` (a one-column list); owned by it.
    static void Install(QAbstractItemView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit RowFocusAnnouncer(QAbstractItemView& view);
    void AnnounceCurrentRow();

    QAbstractItemView& view_;
};
