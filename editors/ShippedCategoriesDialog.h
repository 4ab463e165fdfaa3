// Add Shipped Categories: the shipped categories the player's folder lacks, each with a check mark;
// OK adds the checked ones (never over a file already in the folder) and tells what was added.
// Tests find the list by its object name "categories" and the buttons by "ok" and "cancel".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "EditorText.h"
#include "ShippedCategories.h"

class CategoryLibrary;
class Prompter;
class QListWidget;
class QPushButton;

class ShippedCategoriesDialog : public QDialog {
    Q_OBJECT
public:
    // `missing`: the names of the shipped categories the collection lacks.
    ShippedCategoriesDialog(const std::string& shippedFolder, std::vector<std::string> missing,
                            CategoryLibrary& categories, Prompter& prompter,
                            QWidget* parent = nullptr);

    // What the player is told after OK: the categories added, and each one not added with why;
    // `shownName` gives a name as the player reads it.
    static QString
    ReportText(const ShippedCategories::Outcome& outcome,
               const std::function<QString(const std::string&)>& shownName = EditorText::ToDisplay);

private:
    void OkClicked();
    std::vector<std::string> CheckedNames() const;
    static QString FailureText(const ShippedCategories::Failure& failure);

    QListWidget* const list_;
    QPushButton* const ok_;
    QPushButton* const cancel_;
    std::string shippedFolder_;
    CategoryLibrary& categories_;
    Prompter& prompter_;
};
