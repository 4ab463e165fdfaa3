// The puzzle editor's changes that a stopped game (killed, a logout, a disk that refused the
// save) left in its recovery records, offered once at the next start: Yes makes them to the
// category as its file is now, merged as the puzzle editor merges with another program's changes
// (PuzzleChanges::ApplyTo), and saves it; No throws them away.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "RecoveryRecord.h"

class Category;
class CategoryLibrary;
class PuzzleChanges;
class Prompter;
class QWidget;

class RecoveredEdits {
    Q_DECLARE_TR_FUNCTIONS(RecoveredEdits)

public:
    // Offers each record in `recoveryFolder` of a category of `categories`' folder.
    static void Offer(QWidget* owner, CategoryLibrary& categories,
                      const std::string& recoveryFolder, Prompter& prompter);

    // "The game stopped while you were editing Animals: 2 puzzles added, 1 changed. Restore
    // them?"
    static QString Question(const RecoveryRecord::Content& content);

    // Makes `changes` to the category as its file now holds it and saves it; a file another
    // program changes meanwhile is read again and the changes are made to that. False when it
    // could not be saved (LastSaveFailure says why); the category then holds the changes, unsaved.
    static bool MergeAndSave(Category& category, const PuzzleChanges& changes);

private:
    static void MakeChanges(Category& category, const PuzzleChanges& changes);
    // Makes the changes and saves the category (made anew when it is gone); false when the file
    // could not be written, and then `reason` says why.
    static bool Restore(CategoryLibrary& categories, const RecoveryRecord::Content& content,
                        QString& reason);
};
