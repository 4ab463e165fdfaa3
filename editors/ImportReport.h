// What the player is told after an import, in the player's language: how many puzzles went into
// the category, and each refused line with its number and why.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "PuzzleImport.h"

class ImportReport {
    Q_DECLARE_TR_FUNCTIONS(ImportReport)

public:
    // The report names at most this many refused lines, then how many more there were.
    static constexpr std::size_t kMaxListed = 20;
    static_assert(kMaxListed <= PuzzleImport::kRefusalsKept);
    // It shows at most this many characters of a refused line.
    static constexpr qsizetype kShownCharacters = 40;

    // For the category `category`, named as the player reads it (EditorText::ShownName).
    static QString Text(const PuzzleImport& import, const QString& category);
    // Why no more puzzles go into a category that holds PuzzleImport::kMaxPuzzles, as the puzzle
    // editor's Add Puzzle says it.
    static QString CategoryFullText();

private:
    static QString FileProblemText(const PuzzleImport& import);
    static QString AddedText(std::size_t added, const QString& category);
    // The limit, and which lines it left out.
    static QString LeftOverText(const PuzzleImport& import);
    static QString RefusedLineText(const PuzzleImport::RefusedLine& refused);
    static QString WhyText(const PuzzleImport::RefusedLine& refused);
};
