#include "RoundNarrator.h"

#include "MissLimit.h"
#include "Round.h"
#include "RoundView.h"

namespace {

std::string Plural(int count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "3", "3 and 4", "3, 4 and 5".
std::string ListOf(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? " and " : ", ";
        }
        text += items[i];
    }
    return text;
}

std::string LetterOf(int index) {
    return std::string(1, static_cast<char>('A' + index));
}

bool IsSpace(const PhraseBoard& board, int i) {
    return board.Letter(i) == " ";
}

// The words of the board: for each, its first and last position.
std::vector<std::pair<int, int>> Words(const PhraseBoard& board) {
    std::vector<std::pair<int, int>> words;
    for (int i = 1; i <= board.PhraseLength(); ++i) {
        if (IsSpace(board, i)) {
            continue;
        }
        if (i == 1 || IsSpace(board, i - 1)) {
            words.emplace_back(i, i);
        } else {
            words.back().second = i;
        }
    }
    return words;
}

int LettersIn(const PhraseBoard& board, int first, int last) {
    int letters = 0;
    for (int i = first; i <= last; ++i) {
        letters += PhraseBoard::IsLetter(board.Letter(i)) ? 1 : 0;
    }
    return letters;
}

std::string Sentence(std::string text) {
    if (!text.empty() && text.back() != '.' && text.back() != '!' && text.back() != '?') {
        text += '.';
    }
    return text;
}

void AppendSentence(std::string& text, const std::string& sentence) {
    if (sentence.empty()) {
        return;
    }
    if (!text.empty()) {
        text += ' ';
    }
    text += Sentence(sentence);
}

} // namespace

RoundNarrator::RoundNarrator(const Round& round) : round_(round) {}

void RoundNarrator::BeforeNewGame() {
    action_ = Action::NewGame;
    statuses_.clear();
}

void RoundNarrator::BeforeLetter(int index) {
    action_ = Action::Letter;
    statuses_.clear();
    letterIndex_ = index;
    letterOpen_ = round_.LetterEnabled(index);
    overBefore_ = round_.RoundOver();
    missesBefore_ = round_.Misses();
    if (letterOpen_) {
        boardBefore_ = round_.Board();
    }
}

void RoundNarrator::BeforeSolve() {
    action_ = round_.SolveEnabled() ? Action::Solve : Action::None;
    statuses_.clear();
    overBefore_ = round_.RoundOver();
}

void RoundNarrator::NoteStatus(const std::string& text) {
    if (action_ != Action::None && !text.empty() &&
        (statuses_.empty() || statuses_.back() != text)) {
        statuses_.push_back(text);
    }
}

std::string RoundNarrator::AfterAction() {
    std::string text;
    switch (action_) {
    case Action::NewGame:
        text = NewRoundText();
        break;
    case Action::Letter:
        text = LetterText();
        break;
    case Action::Solve:
        text = overBefore_ ? NewRoundText() : SolveText();
        break;
    case Action::None:
        break;
    }
    action_ = Action::None;
    statuses_.clear();
    boardBefore_ = PhraseBoard();
    return text;
}

std::string RoundNarrator::StatusesFrom(std::size_t first) const {
    std::string text;
    for (std::size_t i = first; i < statuses_.size(); ++i) {
        AppendSentence(text, statuses_[i]);
    }
    return text;
}

std::string RoundNarrator::NewRoundText() const {
    std::string text;
    if (round_.Board().PhraseLength() > 0) {
        text = "New round. Category " + round_.CurrentCategory() + ". " + ShapeText(round_.Board());
        if (!round_.RoundOver()) {
            AppendSentence(text,
                           "Solve puzzle now for " + std::to_string(round_.Stake()) + " points");
        }
    }
    AppendSentence(text, StatusesFrom(0));
    return text;
}

std::string RoundNarrator::LetterText() const {
    const std::string letter = LetterOf(letterIndex_);
    if (!letterOpen_) {
        if (overBefore_) {
            return "The round is over. Press Enter for a new game.";
        }
        return letter + " was already tried.";
    }
    std::string text;
    if (!statuses_.empty()) {
        AppendSentence(text, statuses_.front());
    }
    if (round_.Misses() > missesBefore_) {
        const int misses = round_.Misses();
        AppendSentence(text, letter + " is not in the puzzle");
        if (misses < kMissLimit) {
            AppendSentence(text, Plural(misses, "miss", "misses") + ", " +
                                     std::to_string(kMissLimit - misses) + " left");
        } else {
            AppendSentence(text, Plural(misses, "miss", "misses"));
        }
    } else {
        AppendSentence(text, FoundText(boardBefore_, round_.Board(), letter));
    }
    AppendSentence(text, StatusesFrom(1));
    AppendSentence(text, EndText());
    return text;
}

std::string RoundNarrator::SolveText() const {
    if (round_.SolveCancelled()) {
        return "Solving cancelled. The round goes on.";
    }
    std::string text = StatusesFrom(0);
    AppendSentence(text, EndText());
    return text;
}

std::string RoundNarrator::EndText() const {
    if (!round_.RoundOver() || overBefore_) {
        return {};
    }
    std::string text = round_.Phase() == RoundPhase::Lost ? "Round lost." : "Round won.";
    AppendSentence(text, "This round " + std::to_string(round_.RoundScore()) + " points, total " +
                             std::to_string(round_.TotalScore()));
    AppendSentence(text, "The answer: " + round_.CurrentPhrase());
    return text;
}

std::string RoundNarrator::BoardText() const {
    const PhraseBoard& board = round_.Board();
    if (board.PhraseLength() == 0) {
        return "No puzzle.";
    }
    std::string text = "Category " + round_.CurrentCategory() + ". " + PatternText(board) + ".";
    AppendSentence(text, std::to_string(round_.Misses()) + " of " + std::to_string(kMissLimit) +
                             " misses");
    if (round_.RoundOver()) {
        AppendSentence(text, "The round is over");
        return text;
    }
    std::vector<std::string> tried;
    for (int index = 0; index < RoundView::LetterCount; ++index) {
        if (!round_.LetterEnabled(index)) {
            tried.push_back(LetterOf(index));
        }
    }
    AppendSentence(text, tried.empty() ? "No letters tried yet" : "Tried " + ListOf(tried));
    return text;
}

std::string RoundNarrator::ScoresText() const {
    std::string text = "This round " + std::to_string(round_.RoundScore()) + " points, total " +
                       std::to_string(round_.TotalScore()) + ".";
    if (round_.RoundOver()) {
        AppendSentence(text, "The round is over. Press Enter for a new game");
    } else {
        AppendSentence(text, "Solve puzzle now for " + std::to_string(round_.Stake()) + " points");
    }
    return text;
}

std::string RoundNarrator::ShapeText(const PhraseBoard& board) {
    const auto words = Words(board);
    std::vector<std::string> lengths;
    bool shownFromStart = false;
    for (const auto& [first, last] : words) {
        const int letters = LettersIn(board, first, last);
        lengths.push_back(std::to_string(letters));
        shownFromStart = shownFromStart || letters != last - first + 1;
    }
    if (words.empty()) {
        return "No words.";
    }
    const bool oneLetter = words.size() == 1 && lengths.front() == "1";
    std::string text = Plural(static_cast<int>(words.size()), "word", "words") + ": " +
                       ListOf(lengths) + (oneLetter ? " letter." : " letters.");
    if (shownFromStart) {
        text += " Shown: " + PatternText(board) + ".";
    }
    return text;
}

std::string RoundNarrator::PatternText(const PhraseBoard& board) {
    std::string text;
    for (const auto& [first, last] : Words(board)) {
        if (!text.empty()) {
            text += ", ";
        }
        for (int i = first; i <= last; ++i) {
            if (i > first) {
                text += ' ';
            }
            text += board.IsHidden(i) ? std::string("blank") : board.Letter(i);
        }
    }
    return text;
}

std::string RoundNarrator::PlaceText(const PhraseBoard& board, int i) {
    int wordNumber = 0;
    for (const auto& [first, last] : Words(board)) {
        ++wordNumber;
        if (i >= first && i <= last) {
            return "word " + std::to_string(wordNumber) + ", letter " +
                   std::to_string(LettersIn(board, first, i));
        }
    }
    return {};
}

std::string RoundNarrator::ArrowText(const PhraseBoard& board, int arrowPos) {
    for (const auto& [first, last] : Words(board)) {
        if (arrowPos >= first && arrowPos <= last) {
            std::string cells;
            for (int i = first; i <= last; ++i) {
                if (i > first) {
                    cells += ' ';
                }
                cells += board.IsHidden(i) ? std::string("blank") : board.Letter(i);
            }
            return "Arrow at " + PlaceText(board, arrowPos) + ": " + cells + ".";
        }
    }
    return {};
}

std::string RoundNarrator::AnswerText(const PhraseBoard& board, int i, char typed) {
    std::string letter(1,
                       typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed);
    if (board.Red(i)) {
        return letter + " wrong, it was " + board.Letter(i) + ".";
    }
    return letter + " right.";
}

std::string RoundNarrator::FoundText(const PhraseBoard& before, const PhraseBoard& after,
                                     const std::string& letter) {
    if (before.PhraseLength() != after.PhraseLength()) {
        return {};
    }
    std::vector<std::string> places;
    int wordNumber = 0;
    for (const auto& [first, last] : Words(after)) {
        ++wordNumber;
        std::vector<std::string> letters;
        for (int i = first; i <= last; ++i) {
            if (before.IsHidden(i) && !after.IsHidden(i) && after.Letter(i) == letter) {
                letters.push_back(std::to_string(LettersIn(after, first, i)));
            }
        }
        if (!letters.empty()) {
            places.push_back("word " + std::to_string(wordNumber) +
                             (letters.size() == 1 ? ", letter " : ", letters ") + ListOf(letters));
        }
    }
    if (places.empty()) {
        return {};
    }
    std::string text = letter + ": ";
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i > 0) {
            text += "; ";
        }
        text += places[i];
    }
    return text + ".";
}
