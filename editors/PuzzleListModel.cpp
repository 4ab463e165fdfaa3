/*
 * Keeps one category's puzzles in a sorted vector, with a parallel origin tag for each row, so
 * that Changes can tell added, edited and deleted puzzles apart from the file's own. Reset sorts
 * only when the incoming list is out of order and clears the edit history. Insert, Replace and
 * Remove keep the order through upper_bound insertion and record the file's text of a row that is
 * deleted or edited for the first time. SortsBefore compares raw bytes up to the first difference
 * and case-folds characters only from there.
 */
#include "PuzzleListModel.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "EditorText.h"
#include "Utf8.h"

namespace {

// The character's place in the order: its case-folded code, so that puzzles sort as their shown
// texts do without regard to case.
char32_t Folded(char32_t character) {
    // ASCII is folded by hand: 'Q' (0x51) becomes 0x51 - 0x41 + 0x61 = 0x71, which is 'q'; only
    // codes from 0x80 up go through Qt's case folding.
    return character < 0x80
               ? static_cast<char32_t>(character >= 'A' && character <= 'Z' ? character - 'A' + 'a'
                                                                            : character)
               : QChar::toCaseFolded(character);
}

// The first position from `i` on where the bytes differ, or `n`; eight bytes at a time, as long
// shared beginnings are common among the puzzles of one category.
std::size_t FirstDifference(const char* a, const char* b, std::size_t i, std::size_t n) {
    // Each block of eight bytes is compared as one 64-bit word, and memcpy reads it without
    // needing alignment. A differing block stops the loop with i at the block's start. With n =
    // 13, this loop checks bytes 0 to 7 and the byte loop below checks the last five.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) {
            break;
        }
    }
    while (i < n && a[i] == b[i]) {
        ++i;
    }
    return i;
}

} // namespace

PuzzleListModel::PuzzleListModel(QObject* parent) : QAbstractListModel(parent) {}

bool PuzzleListModel::SortsBefore(const std::string& a, const std::string& b) {
    // True when the byte at `at` is a UTF-8 continuation byte (10xxxxxx), so not the first byte of
    // a character.
    const auto inCharacter = [](const std::string& text, std::size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        // i and j fall out of step when folded-equal characters differ in byte length, for example
        // 'K' and the three-byte Kelvin sign; from then on only the character-by-character loop
        // compares.
        if (i == j) {
            // In step: past the bytes both share, back to the start of the character that differs.
            i = FirstDifference(a.data(), b.data(), i, std::min(a.size(), b.size()));
            // Two characters can share their leading bytes: "é" (C3 A9) and "è" (C3 A8) differ at
            // the second byte, so i steps back to C3 and whole characters are decoded.
            while (i > 0 && (inCharacter(a, i) || inCharacter(b, i))) {
                --i;
            }
            j = i;
        }
        // a sorts first only when a ended and b did not, as "cat" before "cats"; equal texts give
        // false, which keeps ties in their order.
        if (i >= a.size() || j >= b.size()) {
            return i >= a.size() && j < b.size();
        }
        // Characters that differ only in letter case sort alike: go on past them.
        const char32_t x = Folded(Utf8::Next(a, i));
        const char32_t y = Folded(Utf8::Next(b, j));
        // "Apple" against "apricot": byte 0 differs but both fold to 'a'; the next round skips the
        // shared 'p' and 'p' < 'r', so "Apple" sorts first.
        if (x != y) {
            return x < y;
        }
    }
}

void PuzzleListModel::Reset(std::vector<std::string> puzzles) {
    beginResetModel();
    rows_ = std::move(puzzles);
    // The check is one pass; a list the editor saved is already in order and is not sorted again.
    // stable_sort keeps equal puzzles in file order.
    if (!std::is_sorted(rows_.begin(), rows_.end(), SortsBefore)) {
        std::stable_sort(rows_.begin(), rows_.end(), SortsBefore);
    }
    // Every row starts as the file's own and the history starts empty, so Changes reports nothing
    // until the player acts.
    origins_.assign(rows_.size(), kFromFile);
    editedFrom_.clear();
    deleted_.clear();
    endResetModel();
}

int PuzzleListModel::Insert(std::string puzzle) {
    return InsertRow(std::move(puzzle), kAdded);
}

int PuzzleListModel::Replace(int row, std::string puzzle) {
    if (row < 0 || row >= rowCount()) {
        return -1;
    }
    // A row edited for the first time gets the next editedFrom_ index, which holds its file text.
    // An edited or added row keeps its origin, so a second edit still compares against the file's
    // text.
    std::int32_t origin = origins_[static_cast<std::size_t>(row)];
    if (origin == kFromFile) {
        origin = static_cast<std::int32_t>(editedFrom_.size());
        editedFrom_.push_back(rows_[static_cast<std::size_t>(row)]);
    }
    // The row is removed and inserted again because the new text may sort elsewhere; the returned
    // row is its new place.
    RemoveRow(row);
    return InsertRow(std::move(puzzle), origin);
}

void PuzzleListModel::Remove(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    const std::int32_t origin = origins_[static_cast<std::size_t>(row)];
    // The file's text is recorded: the row itself when unedited, its saved original when edited.
    // An added row leaves no trace.
    if (origin == kFromFile) {
        deleted_.push_back(rows_[static_cast<std::size_t>(row)]);
    } else if (origin >= 0) {
        deleted_.push_back(editedFrom_[static_cast<std::size_t>(origin)]);
    }
    RemoveRow(row);
}

PuzzleChanges PuzzleListModel::Changes() const {
    PuzzleChanges changes;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const std::int32_t origin = origins_[row];
        if (origin == kAdded) {
            changes.Added(rows_[row]);
        } else if (origin >= 0 && editedFrom_[static_cast<std::size_t>(origin)] != rows_[row]) {
            changes.Edited(editedFrom_[static_cast<std::size_t>(origin)], rows_[row]);
        }
    }
    for (const std::string& puzzle : deleted_) {
        changes.Deleted(puzzle);
    }
    return changes;
}

int PuzzleListModel::InsertRow(std::string puzzle, std::int32_t origin) {
    // upper_bound places the row after all rows that compare equal, so equal puzzles keep the
    // order they arrived in.
    const auto at = std::upper_bound(rows_.begin(), rows_.end(), puzzle, SortsBefore);
    const int position = static_cast<int>(at - rows_.begin());
    beginInsertRows(QModelIndex(), position, position);
    rows_.insert(at, std::move(puzzle));
    origins_.insert(origins_.begin() + position, origin);
    endInsertRows();
    return position;
}

void PuzzleListModel::RemoveRow(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    origins_.erase(origins_.begin() + row);
    endRemoveRows();
}

int PuzzleListModel::rowCount(const QModelIndex& parent) const {
    // Only the root has rows; a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PuzzleListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return QVariant();
    }
    return EditorText::ToDisplay(Puzzle(index.row()));
}
