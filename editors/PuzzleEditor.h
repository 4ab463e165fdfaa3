// The puzzle editor: the puzzles of one category as a sorted list. Changes stay in the list until
// OK writes them into the category and its file; Cancel throws them away.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QDialog>

class CategoryLibrary;
class Category;
class Prompter;
class PuzzleListModel;
class QLabel;
class QListView;
class QPushButton;

class PuzzleEditor : public QDialog {
    Q_OBJECT
public:
    // Edits the category that `categories` holds under `editCategoryName`.
    PuzzleEditor(CategoryLibrary& categories, const std::string& editCategoryName,
                 Prompter& prompter, QWidget* parent = nullptr);

    // True when no word (the pieces between single spaces) is longer than 20 characters.
    static bool IsValidPuzzle(std::string_view puzzle);

    QLabel* const lblCategory;
    // One row per puzzle, in sorted order; a view of uniform rows over a model that keeps the
    // puzzles' Windows-1252 bytes unchanged.
    QListView* const lstPhrases;
    QPushButton* const cmdAdd;
    QPushButton* const cmdEdit;
    QPushButton* const cmdDeletePuzzle;
    QPushButton* const cmdOK;
    QPushButton* const cmdCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Load(const std::string& editCategoryName);
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDeletePuzzle_Click();
    void ShowSaveFailure();
    void cmdOK_Click();

    std::optional<std::string> TakePuzzle(const QString& typed);
    void SelectRow(int row);
    // The selected row, or -1.
    int SelectedRow() const;

    CategoryLibrary& categories_;
    Prompter& prompter_;
    PuzzleListModel* const rows_;
    std::shared_ptr<Category> category_;
};
