// Add Shipped Categories: the shipped categories the player's folder lacks, one language's library
// at a time, each with a check mark. The language is chosen at the top, the player's own first,
// so that a bilingual family or a language class can add another language's categories too; OK
// adds the checked categories of the language shown (never over a file already in the folder) and
// tells what was added. Tests find the language choice by its object name "language", the list by
// "categories" and the buttons by "ok" and "cancel".
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QDialog>

#include "EditorText.h"
#include "ShippedCategories.h"

class CategoryLibrary;
class Prompter;
class QComboBox;
class QListWidget;
class QPushButton;

class ShippedCategoriesDialog : public QDialog {
    Q_OBJECT
public:
    // What one shipped library offers: the categories the collection lacks.
    struct Offer {
        std::string language;             // the library's language code ("en", "de")
        std::string folder;               // the library's folder
        std::vector<std::string> missing; // category names, never empty
    };

    // `offers` in the order the language choice lists them, the player's language first; at
    // least one.
    ShippedCategoriesDialog(std::vector<Offer> offers, CategoryLibrary& categories,
                            Prompter& prompter, QWidget* parent = nullptr);

    // What the player is told after OK: the categories added, and each one not added with why;
    // `shownName` gives a name as the player reads it.
    static QString
    ReportText(const ShippedCategories::Outcome& outcome,
               const std::function<QString(const std::string&)>& shownName = EditorText::ToDisplay);

    // The name of the language of `code` as the player reads it: in the player's language for
    // those the game has libraries of, else in its own.
    static QString LanguageName(const std::string& code);

private:
    void ShowOffer(int index);
    void KeepMarks();
    void OkClicked();
    std::vector<std::string> CheckedNames() const;
    static QString FailureText(const ShippedCategories::Failure& failure);

    QComboBox* const language_;
    QListWidget* const list_;
    QPushButton* const ok_;
    QPushButton* const cancel_;
    std::vector<Offer> offers_;
    // Per offer, the names the player unchecked, so that a look at another language loses none.
    std::vector<std::set<std::string>> unchecked_;
    int shown_ = -1;
    CategoryLibrary& categories_;
    Prompter& prompter_;
};
