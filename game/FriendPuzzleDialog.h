// Puzzle for a Friend: one player types a puzzle, and optionally a category line, for another to
// play as the next round. The puzzle shows as dots while it is typed (the friend may be watching),
// unless "Show the puzzle" is checked. OK takes a puzzle only by the puzzle editor's rules
// (PuzzleEditor::TakeTyped), telling why it refuses one and keeping the dialog open to mend it.
// Nothing is saved: the puzzle lives in the round that plays it. Tests find the controls by their
// object names "phrase", "show", "category", "ok" and "cancel".
#pragma once

#include <QDialog>
#include <string>

class Prompter;
class QCheckBox;
class QLineEdit;
class QPushButton;

class FriendPuzzleDialog : public QDialog {
    Q_OBJECT
public:
    // Refusals are told through `prompter`.
    explicit FriendPuzzleDialog(Prompter& prompter, QWidget* parent = nullptr);

    // After OK: the puzzle as the round takes it (UTF-8), and the category the round shows (the
    // line typed, or a caption of its own when none was).
    const std::string& Phrase() const { return phrase_; }
    std::string Category() const;

    // The category shown when none was typed.
    static QString DefaultCategory();

private:
    void OkClicked();

    QLineEdit* const phraseEdit_;
    QCheckBox* const showPhrase_;
    QLineEdit* const categoryEdit_;
    QPushButton* const ok_;
    QPushButton* const cancel_;
    Prompter& prompter_;
    std::string phrase_;
};
