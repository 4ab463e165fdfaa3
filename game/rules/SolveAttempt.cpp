#include "SolveAttempt.h"

#include "BoardFont.h"
#include "LetterKey.h"
#include "TextMeasurer.h"

SolveAttempt::SolveAttempt(const PhraseBoard& board) : board_(board) {
    MoveArrow(1);
}

void SolveAttempt::MoveArrow(int from) {
    for (int i = from; i <= board_.PhraseLength(); ++i) {
        if (board_.IsHidden(i)) {
            arrowPos_ = i;
            return;
        }
    }
    arrowPos_ = 0;
}

bool SolveAttempt::Type(char32_t typed) {
    const std::optional<int> index = LetterKey::IndexOf(typed);
    if (Finished() || !index) {
        return false;
    }
    cancellable_ = false;
    board_.SetShown(arrowPos_, board_.Letter(arrowPos_));
    // The base letter answers for an accented one: E (or é) is right for É.
    if (LetterKey::IndexOf(board_.Character(arrowPos_)) != index) {
        board_.SetRed(arrowPos_, true);
    }
    MoveArrow(arrowPos_ + 1);
    return true;
}

bool SolveAttempt::CloseRequested() {
    if (cancellable_) {
        return false;
    }
    if (arrowPos_ > 0) {
        board_.RevealMissedInRed(arrowPos_);
    }
    arrowPos_ = 0;
    return true;
}

SolveAttempt::Point SolveAttempt::ArrowPlace(const TextMeasurer& measurer) const {
    if (Finished()) {
        return {};
    }
    return {board_.Left(arrowPos_) - measurer.TextWidth("X") + 3,
            board_.Top(arrowPos_) - measurer.TextHeight("X") - 5};
}

SolveAttempt::Point SolveAttempt::ArrowPlace(const BoardFont& font) const {
    if (Finished()) {
        return {};
    }
    const TextMeasurer& size = font.AtSize(board_.FontSize());
    const double scale = size.TextHeight("X") / font.AtSize(0).TextHeight("X");
    // The arrow's tip lands over the cell's centre, its point just above the letter; at a smaller
    // size the picture and its gaps shrink with the letters.
    return {board_.Left(arrowPos_) - size.TextWidth("X") + 3 * scale,
            board_.Top(arrowPos_) - size.TextHeight("X") - 5 * scale, scale};
}

std::optional<PhraseBoard> SolveAttempt::Result() const {
    if (!Finished()) {
        return std::nullopt;
    }
    return board_;
}
