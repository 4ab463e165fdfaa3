// The library dialogs keep their list rows in alphabetical order without regard to letter case, as
// rows are added, whatever the order of the collection behind them.
#pragma once

class QListWidget;
class QListWidgetItem;

namespace SortedRows {

// Inserts `item` (owned by the list afterwards) after every row whose text sorts before or equal to
// its text, without regard to case, and returns its row.
int Insert(QListWidget& list, QListWidgetItem* item);

} // namespace SortedRows
