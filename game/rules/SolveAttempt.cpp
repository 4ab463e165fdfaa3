#include "SolveAttempt.h"

#include "BoardFont.h"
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

bool SolveAttempt::Type(char typed) {
    if (Finished()) {
        return false;
    }
    char ch = typed;
    if (ch >= 'a' && ch <= 'z') {
        ch = static_cast<char>(ch - 'a' + 'A');
    }
    if (ch < 'A' || ch > 'Z') {
        return false;
    }
    cancellable_ = false;
    const std::string letter = board_.Letter(arrowPos_);
    board_.SetShown(arrowPos_, letter);
    if (letter != std::string(1, ch)) {
        board_.SetRed(arrowPos_, true);
    }
    MoveArrow(arrowPos_ + 1);
    return true;
}

bool SolveAttempt::CloseRequested() {
    if (cancellable_) {
        return false;
    }
    for (int i = arrowPos_; i >= 1 && i <= board_.PhraseLength(); ++i) {
        if (board_.IsHidden(i)) {
            board_.SetShown(i, board_.Letter(i));
            board_.SetRed(i, true);
        }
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
    // At the design size (scale 1) these are the design's Left - W + 3 and Top - H - 5.
    return {board_.Left(arrowPos_) - size.TextWidth("X") + 3 * scale,
            board_.Top(arrowPos_) - size.TextHeight("X") - 5 * scale, scale};
}

std::optional<PhraseBoard> SolveAttempt::Result() const {
    if (!Finished()) {
        return std::nullopt;
    }
    return board_;
}
