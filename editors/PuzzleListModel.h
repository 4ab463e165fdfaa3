// The rows of the puzzle editor: one category's puzzles, kept in alphabetical order without regard
// to letter case (puzzles that compare equal keep the order they came in). Each row is the
// puzzle's Windows-1252 bytes, unchanged; rows compare byte by byte, through a table only where
// the bytes differ, so a category of hundreds of thousands of puzzles sorts (once, and not at all
// when it comes in order, as the editor saves it) at about the speed of comparing bytes. The text
// shown is made only for the rows on screen.
#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

class PuzzleListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PuzzleListModel(QObject* parent = nullptr);

    // Replaces every row with `puzzles`, in order.
    void Reset(std::vector<std::string> puzzles);
    // Inserts after every row that sorts before or equal to it; returns its row.
    int Insert(std::string puzzle);
    void Remove(int row);

    const std::string& Puzzle(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const std::vector<std::string>& Puzzles() const { return rows_; }

    // The order of the rows: as the texts the player reads compare without regard to case.
    static bool SortsBefore(const std::string& a, const std::string& b);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The puzzle as the player reads it (display role).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> rows_;
};
