// Category Options: the player chooses which categories take part in play. Check marks reach the
// categories and their files only through OK; Cancel changes nothing.
#pragma once

#include <map>

#include <QByteArray>
#include <QDialog>
#include <QStringList>

class Category;
class CategoryLibrary;
class Prompter;
class QLabel;
class QListWidget;
class QPushButton;

class CategoryOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the collection afresh; keeps nothing between openings.
    CategoryOptionsDialog(CategoryLibrary& categories, Prompter& prompter,
                          QWidget* parent = nullptr);

    // Takes in what other copies of the game and other programs changed in the folder; the marks
    // the player changed and the selected row stay. Runs each time the dialog becomes the active
    // window.
    void RefreshFromFolder();

private:
    QLabel* const instruction_;
    // Row text: the category's name; Qt::UserRole: its key bytes; Qt::UserRole + 1: its position
    // in the collection; Qt::UserRole + 2: Enabled as the row was filled; check state: as the
    // player leaves it.
    QListWidget* const categoryList_;
    QPushButton* const okButton_;
    QPushButton* const cancelButton_;

    // The lines of the message after OK: one per category whose mark could not be saved as asked.
    struct Outcomes {
        QStringList unsaved;
        QStringList removed;
        QStringList changedElsewhere;
        QStringList unsynced;
        QStringList savedOnTheirs; // saved, on a version another program wrote meanwhile
    };

    void Fill();
    // The marks the player changed, by key.
    std::map<QByteArray, Qt::CheckState> ChangedMarks() const;
    void ApplyChecks();
    bool AnyRowChecked() const;
    int CheckedRows() const;
    // The categories in play once the choice is made, those whose file was removed not counted.
    int EnabledCategories() const;
    // Sets the category's mark and saves it; true when its file is gone, so that it leaves the
    // game once every row is done.
    bool Apply(Category& category, bool checked, Outcomes& outcomes);
    // A category whose file another program removed leaves the collection; its file stays gone.
    void Drop(const Category& category);
    void Tell(const Outcomes& outcomes);

    CategoryLibrary& categories_;
    Prompter& prompter_;
};
