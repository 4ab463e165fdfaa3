// The rows of the puzzle editor: one category's puzzles, kept in alphabetical order without regard
// to letter case (puzzles that compare equal keep the order they came in). Each row is the
// puzzle's text, unchanged; rows compare byte by byte, case-folding characters only where the
// bytes differ, so a category of hundreds of thousands of puzzles sorts (once, and not at all
// when it comes in order, as the editor saves it) at about the speed of comparing bytes. The text
// shown is made only for the rows on screen.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <string>
#include <vector>

#include "PuzzleChanges.h"

class PuzzleListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PuzzleListModel(QObject* parent = nullptr);

    // Replaces every row with `puzzles`, the category's puzzles as its file has them, in order.
    void Reset(std::vector<std::string> puzzles);
    // Inserts a new puzzle after every row that sorts before or equal to it; returns its row.
    int Insert(std::string puzzle);
    // Gives the row a new text, moves it to its sorted place and returns that row.
    int Replace(int row, std::string puzzle);
    void Remove(int row);

    // What the player did since Reset: added, edited and deleted puzzles.
    PuzzleChanges Changes() const;

    const std::string& Puzzle(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const std::vector<std::string>& Puzzles() const { return rows_; }

    // The order of the rows: as the texts the player reads compare without regard to case.
    static bool SortsBefore(const std::string& a, const std::string& b);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The puzzle as the player reads it (display role).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // Where a row came from: a puzzle the player added, one of the file's puzzles as the file has
    // it, or (a value from 0 up) one of the file's puzzles edited, whose text in the file is
    // editedFrom_ at that index. Only edited rows keep a second text.
    static constexpr std::int32_t kAdded = -1;
    static constexpr std::int32_t kFromFile = -2;

    int InsertRow(std::string puzzle, std::int32_t origin);
    void RemoveRow(int row);

    std::vector<std::string> rows_;
    std::vector<std::int32_t> origins_; // parallel to rows_
    std::vector<std::string> editedFrom_;
    std::vector<std::string> deleted_; // the file's texts of the file's puzzles deleted
};
