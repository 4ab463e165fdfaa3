// Import... and Export... of the category editor: a player's plain text list of puzzles into a
// category, and a category's puzzles out to a text file, through the desktop's file dialog. The
// lines and the report come from the library (PuzzleImport, PuzzleExport); this class asks,
// reads and sorts the list off the window's thread (ImportProgressWindow), writes the category
// file once, and tells. When another program changed the category's file meanwhile, the list is
// sorted again against the puzzles that file holds now and added to them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "Category.h"
#include "PuzzleImport.h"

class CategoryLibrary;
class Prompter;

class QWidget;

class PuzzleFileTransfer {
    Q_DECLARE_TR_FUNCTIONS(PuzzleFileTransfer)

public:
    PuzzleFileTransfer(CategoryLibrary& categories, Prompter& prompter, QWidget* owner);

    // Asks for the file and reads it; tells the player and answers false when it cannot be read
    // or holds nothing to import, and answers false when the player cancels the reading.
    bool ChooseImportFile();
    // A category name made from the chosen file's name (empty when none can be).
    std::string SuggestedName() const;
    // Adds the file's puzzles to the category `name`, which `isNew` says to add to
    // the collection first (only when at least one puzzle is added), and reports. True when the
    // category exists afterwards.
    bool ImportInto(const std::string& name, bool isNew);

    // Asks where to and writes the puzzles of the category `name` there as UTF-8 text.
    void Export(const std::string& name);

private:
    static QString ImportTitle();
    static QString ExportTitle();
    static QString FileFilter();
    void Tell(const QString& title, const QString& text, bool warning = false);
    // The file's lines sorted against `existing`, the puzzles of the category `name`; nullopt
    // when the player cancels.
    std::optional<PuzzleImport> Sort(const std::string& name,
                                     const std::vector<std::string>& existing);
    // Saves `existing` and what `result` adds into the category `name` and reports; when another
    // program changed the file meanwhile, sorts the file again against what it holds now and
    // saves that. False when the category left the game.
    bool SaveImported(const std::string& name, std::vector<std::string> existing,
                      PuzzleImport result);
    // The category's file is gone: asks whether to make it anew holding `puzzles` (its own and the
    // imported ones), or to let the category go. True when the new file holds them.
    bool OfferNewFile(const std::string& name, const std::vector<std::string>& puzzles);
    void TellSaveFailure(const std::string& name, const Category::SaveFailure& failure);

    CategoryLibrary& categories_;
    Prompter& prompter_;
    QWidget* owner_;
    std::string path_;
    // The file as read, until its lines are sorted for a category.
    std::shared_ptr<const std::string> bytes_;
    // What the file gives a category without puzzles, when that is nothing.
    std::optional<PuzzleImport> addsNothing_;
};
