// How the main window opens the library dialogs from its Categories menu. Each call shows the
// dialog modally over `owner` and returns when it has closed, whichever way; the caller then
// refills the jukebox, because the enabled categories and their puzzles may have changed.
#pragma once

#include <string>

class CategoryLibrary;
class Prompter;
class QWidget;

namespace LibraryDialogs {

// "&Edit Categories...": the category editor, which opens the puzzle editor itself; the puzzle
// editor keeps its unsaved changes in `recoveryFolder` unless that is empty.
void EditCategories(QWidget* owner, CategoryLibrary& categories,
                    const std::string& recoveryFolder = {});
void EditCategories(QWidget* owner, CategoryLibrary& categories, Prompter& prompter,
                    const std::string& recoveryFolder = {});

// At the start: offers the unsaved puzzle changes that a stopped game left in `recoveryFolder`
// for the categories of `categories` (RecoveredEdits).
void OfferRecoveredEdits(QWidget* owner, CategoryLibrary& categories,
                         const std::string& recoveryFolder);

// At Exit: when categories hold changes their files did not take, asks whether to retry, export
// them or keep them for the next start (UnsavedCategories). False when the game is not to end.
bool SettleUnsavedCategories(QWidget* owner, CategoryLibrary& categories,
                             const std::string& recoveryFolder);
bool SettleUnsavedCategories(QWidget* owner, CategoryLibrary& categories,
                             const std::string& recoveryFolder, Prompter& prompter);

// "Category &Options...": which categories take part in play.
void CategoryOptions(QWidget* owner, CategoryLibrary& categories);
void CategoryOptions(QWidget* owner, CategoryLibrary& categories, Prompter& prompter);

// "Add &Shipped Categories...": the shipped categories that the collection lacks, to add, one
// language's library at a time (ShippedLibraries of `shippedFolder`), that of `language` first
// (a code: "de"; "" for English); when it lacks none of any library, only a message says so.
void AddShippedCategories(QWidget* owner, CategoryLibrary& categories,
                          const std::string& shippedFolder, const std::string& language);
void AddShippedCategories(QWidget* owner, CategoryLibrary& categories,
                          const std::string& shippedFolder, const std::string& language,
                          Prompter& prompter);

} // namespace LibraryDialogs
