// The category editor: every category with its number of puzzles and the total, and the buttons
// that add, edit (in the puzzle editor), rename and delete categories. Every change reaches the
// collection and the category files at once; OK and Cancel only close the dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QDialog>

class CategoryLibrary;
class Category;
class Prompter;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class CategoryEditor : public QDialog {
    Q_OBJECT
public:
    // Edit Category opens the puzzle editor on the category of the selected row, which keeps its
    // unsaved changes in `recoveryFolder` unless that is empty.
    CategoryEditor(CategoryLibrary& categories, Prompter& prompter, QWidget* parent = nullptr,
                   std::string recoveryFolder = {});

    // Rebuilds the rows and the total from the collection, then selects the first row.
    void LoadCategoryList();
    // Takes in what other copies of the game and other programs changed in the folder, keeping
    // the selected category (under its new name when it was renamed elsewhere). Runs each time
    // the dialog becomes the active window.
    void RefreshFromFolder();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Row text: the name as shown and its count; Qt::UserRole: the category's plain name (key
    // bytes), so each row acts on the category it shows however the texts sort.
    QListWidget* const categoryList_;
    QLabel* const totalLabel_;
    QPushButton* const addButton_;
    QPushButton* const editButton_;
    QPushButton* const renameButton_;
    QPushButton* const deleteButton_;
    QPushButton* const importButton_;
    QPushButton* const exportButton_;
    QPushButton* const okButton_;
    QPushButton* const cancelButton_;

    void AddCategory();
    void EditPuzzles();
    void RenameCategory();
    void DeleteCategory();
    void ImportPuzzles();
    void ExportPuzzles();
    // Where imported puzzles go: the selected category (false) or a new one (true) whose name the
    // player confirms or types, starting from `suggested`; nothing when the player cancels.
    std::optional<std::pair<std::string, bool>> ImportTarget(const std::string& suggested);
    void SelectName(const std::string& name);

    int AddRow(const Category& category);
    std::optional<std::string> SelectedName() const;
    QString SelectedShownName() const;
    std::optional<std::string> TakeCategoryName(const QString& typed);
    // Tells the player and answers true when a category other than `except` has `name` (in any
    // letter case).
    bool RefuseNameInUse(const std::string& name, const std::string& except);
    // True when the collection has a category of that name (in any letter case).
    bool Holds(const std::string& name) const;
    void ShowTotal();
    std::string FilePath(const std::string& name) const;
    void ShowFailure(const QString& title, const QString& what, const std::exception& error);

    CategoryLibrary& categories_;
    Prompter& prompter_;
    std::string recoveryFolder_;
    long long total_ = 0;
};
