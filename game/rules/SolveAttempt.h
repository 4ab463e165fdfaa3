// One solve attempt as the solve dialog (SolveDialog) runs it, without the window: a copy of the
// board, the arrow over the next hidden letter, one typed letter per hidden position from left to
// right with no second try (a wrong letter puts the true one there in red), and Cancel only until
// the first letter. The dialog shows Board() and ArrowPlace() and hands Result() back.
#pragma once

#include <optional>

#include "PhraseBoard.h"
#include "PlayerText.h"

class BoardFont;
class TextMeasurer;

class SolveAttempt {
public:
    // English, marked for the window to translate in the context PlayerText::Context.
    static constexpr const char* CancelCaption = QT_TRANSLATE_NOOP("Round", "Cancel");
    static constexpr const char* TooLateCaption =
        QT_TRANSLATE_NOOP("Round", "Too late to cancel now.");

    struct Point {
        double x = 0;
        double y = 0;
        double scale = 1; // of the arrow picture: the board's size against its design size
    };

    // Copies `board` and points the arrow at its first hidden letter (Finished at once when there
    // is none).
    explicit SolveAttempt(const PhraseBoard& board);

    // Takes one typed character. Only letters (LetterKey) answer, each as its base letter, which
    // is right for every letter that stands for it; anything else is ignored and returns false.
    // The first answer ends the chance to cancel.
    bool Type(char32_t typed);

    // The dialog is being closed without its Cancel button (title-bar button, Esc). Before the
    // first letter this is a Cancel and returns false. After it, every position not yet answered is
    // judged wrong (its true letter in red), the attempt is Finished, and it returns true.
    bool CloseRequested();

    // Every hidden position has been answered; Result() is ready.
    bool Finished() const { return arrowPos_ == 0; }
    // No letter typed yet: Cancel still works.
    bool Cancellable() const { return cancellable_; }
    const char* CancelButtonCaption() const {
        return cancellable_ ? CancelCaption : TooLateCaption;
    }

    // The position the arrow points to (1..PhraseLength); 0 once Finished.
    int ArrowPos() const { return arrowPos_; }
    // Top left of the arrow picture in board pixels: just above the arrow's cell, tip pointing at
    // it.
    Point ArrowPlace(const TextMeasurer& measurer) const;
    // The same for a board laid out in one of the sizes of `font`: at a smaller size the arrow
    // shrinks with the letters and keeps pointing at the cell's centre.
    Point ArrowPlace(const BoardFont& font) const;

    // Lays the board out anew within the dialog's own area (see PhraseBoard::Relayout).
    void FitTo(const BoardFont& font, BoardArea area) { board_.Relayout(font, area); }

    const PhraseBoard& Board() const { return board_; }
    // The answered board once Finished; nullopt before.
    std::optional<PhraseBoard> Result() const;

private:
    // Moves the arrow forwards from arrowPos_ to the next hidden letter, or to 0 when none is left.
    void MoveArrow(int from);

    PhraseBoard board_;
    int arrowPos_ = 0;
    bool cancellable_ = true;
};
