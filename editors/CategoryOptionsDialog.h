// Category Options: the player chooses which categories take part in play. Check marks reach the
// categories and their files only through OK; Cancel changes nothing.
#pragma once

#include <QDialog>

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

private:
    QLabel* const instruction_;
    // Row text: the category's name; Qt::UserRole: its key bytes; Qt::UserRole + 1: its position
    // in the collection; check state: Enabled.
    QListWidget* const categoryList_;
    QPushButton* const okButton_;
    QPushButton* const cancelButton_;

    void Fill();
    void ApplyChecks();
    bool AnyRowChecked() const;
    int CheckedRows() const;

    CategoryLibrary& categories_;
    Prompter& prompter_;
};
