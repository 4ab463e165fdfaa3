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
    // `editCategoryName` always follows the selected row and outlives the dialog; the puzzle editor
    // edits the category it names.
    CategoryEditor(CategoryLibrary& categories, std::string& editCategoryName, Prompter& prompter,
                   QWidget* parent = nullptr);

    // At most 20 characters, none of them forbidden by IsValidNameChar.
    static bool IsValidCategoryName(std::string_view name);
    // False for \ / : * ? " < > | (which a file name cannot hold) and for NUL, which would cut the
    // file's path short; true for any other character.
    static bool IsValidNameChar(char c);

    // Rebuilds the rows and the total from the collection, then selects the first row.
    void LoadCategoryList();

    // Row text: the name and its count; Qt::UserRole: the category's plain name (key bytes), so
    // each row acts on the category it shows however the texts sort.
    QListWidget* const lstCategories;
    QLabel* const lblTotal;
    QPushButton* const cmdAdd;
    QPushButton* const cmdEdit;
    QPushButton* const cmdRename;
    QPushButton* const cmdDelete;
    QPushButton* const cmdOK;
    QPushButton* const cmdCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRename_Click();
    void cmdDelete_Click();
    void lstCategories_Click(int row);

    int AddRow(const Category& category);
    std::optional<std::string> SelectedName() const;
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
    std::string& editCategoryName_;
    Prompter& prompter_;
    long long total_ = 0;
};
