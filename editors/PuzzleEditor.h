// The puzzle editor: the puzzles of one category as a sorted list. Changes stay in the list until
// OK writes them into the category and its file; Cancel throws them away. Given a recovery
// folder, every change is also kept there on disk (RecoveryRecord) until it is saved or thrown
// away, so that a game stopped meanwhile offers it at the next start.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QDialog>

class CategoryLibrary;
class RecoveryRecord;
class Category;
class Prompter;
class PuzzleListModel;
class QLabel;
class QListView;
class QPushButton;

class PuzzleEditor : public QDialog {
    Q_OBJECT
public:
    // Edits the category that `categories` holds under `categoryName`; keeps its unsaved changes
    // in `recoveryFolder` unless that is empty.
    PuzzleEditor(CategoryLibrary& categories, const std::string& categoryName, Prompter& prompter,
                 QWidget* parent = nullptr, const std::string& recoveryFolder = {});
    ~PuzzleEditor() override;

    // True when no word (the pieces between single spaces) is longer than 20 characters.
    static bool IsValidPuzzle(std::string_view puzzle);
    // The puzzles as SetPhrases takes them: a category without puzzles gets one empty text.
    static std::vector<std::string> ForSaving(std::vector<std::string> phrases);

public slots:
    // Cancel and the close box: the changes are thrown away, the recovery record too.
    void reject() override;

    // The puzzle to store for `typed`, when a category file can hold it and it is a puzzle by the
    // editor's rules: not empty, on one line, within a category file's line length, no word
    // longer than PuzzleRule allows. Otherwise the player is told why through `prompter`, over
    // `owner`, and the answer is nullopt. Every way a player types a puzzle goes through here.
    static std::optional<std::string> TakeTyped(Prompter& prompter, QWidget* owner,
                                                const QString& typed);

    // The name of the category edited: the one given, or the name another copy of the game
    // renamed it to while it was edited.
    std::string EditedCategoryName() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* const categoryCaption_;
    // One row per puzzle, in sorted order; a view of uniform rows over a model that keeps the
    // puzzles unchanged.
    QListView* const puzzleList_;
    QPushButton* const addButton_;
    QPushButton* const editButton_;
    QPushButton* const deleteButton_;
    QPushButton* const okButton_;
    QPushButton* const cancelButton_;

    void Load(const std::string& categoryName);
    void AddPuzzle();
    void EditPuzzle();
    void DeletePuzzle();
    void ShowSaveFailure();
    void SaveAndClose();
    // Each returns true when the file now holds the puzzles (after any merge).
    bool Save();
    // The file changed elsewhere: the player's changes are made again to the version it left.
    bool SaveOntoTheirs();
    // Whether to keep the typed text of an edit whose puzzle the other version no longer holds.
    bool KeepLostEdit(const std::string& from, const std::string& to);
    // The file is gone: saved into the file another copy renamed it to, else OfferNewFile.
    bool SaveAfterRemoval();
    // Makes the category that a file appeared for, holding the puzzles the editor started from,
    // the one edited; false when no such file appeared.
    bool FollowRename();
    // The file was removed elsewhere: keep the rows in a new file, or drop the category.
    bool OfferNewFile();

    // Keeps the changes as they are now in the recovery record.
    void KeepForRecovery();
    void SelectRow(int row);
    // The selected row, or -1.
    int SelectedRow() const;

    CategoryLibrary& categories_;
    Prompter& prompter_;
    PuzzleListModel* const rows_;
    std::shared_ptr<Category> category_;
    std::unique_ptr<RecoveryRecord> recovery_;
    std::string categoryName_;
    // The puzzles as the editor started, sorted: what the file holds under a name given elsewhere.
    std::vector<std::string> startPuzzles_;
    int renamesFollowed_ = 0;
};
