#include "PhraseBoard.h"

#include "MissLimit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AnsiText.h"
#include "BoardFont.h"
#include "TextMeasurer.h"

namespace {

// Layout values are stored as whole pixels, rounded to nearest with halves to even.
int RoundPixels(double value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace

PhraseBoard::PhraseBoard() {
    PhraseCells none;
    Commit(std::string(), none, 0);
}

bool PhraseBoard::IsLetter(std::string_view upperChar) {
    return upperChar.size() == 1 && IsLetterChar(upperChar[0]);
}

bool PhraseBoard::IsHidden(int i) const {
    return i > 0 && IsLetterChar(letter_.at(i)) && !shown_.at(i);
}

std::string PhraseBoard::Letter(int i) const {
    const char c = letter_.at(i);
    return i > 0 ? std::string(1, c) : std::string();
}

void PhraseBoard::SetShown(int i, std::string_view text) {
    const char c = letter_.at(i);
    if (!text.empty() && (i == 0 || text.size() != 1 || text[0] != c)) {
        throw std::invalid_argument("a cell shows nothing or its own character");
    }
    shown_.at(i) = !text.empty();
}

void PhraseBoard::LayoutPhrase(const std::string& phrase, const TextMeasurer& measurer) {
    PhraseCells cells;
    PhraseLayout::Place(phrase, measurer, BoardArea(), false, cells);
    Commit(phrase, cells, 0);
}

void PhraseBoard::LayoutPhrase(const std::string& phrase, const BoardFont& font, BoardArea area) {
    PhraseCells cells;
    const int size = Fit(phrase, font, area, cells);
    Commit(phrase, cells, size);
}

void PhraseBoard::Relayout(const BoardFont& font, BoardArea area) {
    PhraseCells cells;
    const int size = Fit(phrase_, font, area, cells);
    left_.swap(cells.left);
    top_.swap(cells.top);
    fontSize_ = size;
}

int PhraseBoard::Fit(const std::string& phrase, const BoardFont& font, BoardArea area,
                     PhraseCells& cells) {
    // Each try that fails gives up where the phrase first leaves the area, so trying the larger
    // sizes costs no more than the room they offer.
    const int count = font.SizeCount();
    for (int size = 0; size < count; ++size) {
        if (PhraseLayout::Place(phrase, font.AtSize(size), area, true, cells)) {
            return size;
        }
    }
    BoardArea scrolling = area;
    scrolling.right -= area.scrollBarWidth;
    PhraseLayout::Place(phrase, font.AtSize(count - 1), scrolling, false, cells);
    return count - 1;
}

void PhraseBoard::Commit(const std::string& phrase, PhraseCells& cells, int fontSize) {
    // Everything is built aside first; the swaps below cannot throw.
    std::string newPhrase = phrase;
    const auto size = phrase.size() + 1;
    cells.left.resize(size, 0);
    cells.top.resize(size, 0);
    std::string letters(size, '\0');
    std::vector<bool> shown(size, false);
    std::vector<bool> red(size, false);
    bool allFound = true;
    for (std::size_t i = 1; i < size; ++i) {
        letters[i] = AnsiText::ToUpper(phrase[i - 1]);
        if (IsLetterChar(letters[i])) {
            allFound = false;
        } else if (letters[i] != ' ') {
            shown[i] = true; // never guessed: shown from the start
        }
    }
    phrase_.swap(newPhrase);
    left_.swap(cells.left);
    top_.swap(cells.top);
    letter_.swap(letters);
    shown_.swap(shown);
    red_.swap(red);
    phraseLength_ = static_cast<int>(size - 1);
    allFound_ = allFound;
    fontSize_ = fontSize;
}

int PhraseBoard::NextBreakDistance(int i) const {
    const auto after = [&](char c) {
        const auto at = phrase_.find(c, static_cast<std::size_t>(i));
        return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
    };
    return PhraseLayout::BreakDistance(i, phraseLength_, after(' '), after('-'));
}

std::vector<BoardGlyph> PhraseBoard::DrawPhrase(const TextMeasurer& measurer) const {
    return DrawPhrase(measurer, 1, phraseLength_);
}

std::vector<BoardGlyph> PhraseBoard::DrawPhrase(const TextMeasurer& measurer, int first,
                                                int last) const {
    std::vector<BoardGlyph> glyphs;
    const int w = RoundPixels(measurer.TextWidth("X"));
    for (int i = std::max(first, 1); i <= std::min(last, phraseLength_); ++i) {
        const std::string_view letter(&letter_[static_cast<std::size_t>(i)], 1);
        if (shown_[i]) {
            const double x = left_[i] + w / 2.0 - measurer.TextWidth(letter) / 2.0;
            glyphs.push_back({x, static_cast<double>(top_[i]), std::string(letter),
                              red_[i] ? Colours::Red : Colours::Black, fontSize_});
        }
        if (IsLetterChar(letter[0])) {
            glyphs.push_back({static_cast<double>(left_[i]), static_cast<double>(top_[i]), "_",
                              Colours::Black, fontSize_});
        }
    }
    return glyphs;
}

int PhraseBoard::FirstPositionFrom(int y) const {
    return static_cast<int>(std::lower_bound(top_.begin() + 1, top_.end(), y) - top_.begin());
}

RevealResult PhraseBoard::RevealLetter(std::string_view letter) {
    RevealResult result;
    const std::string wanted = AnsiText::ToUpper(letter);
    allFound_ = true;
    for (int j = 1; j <= phraseLength_; ++j) {
        if (wanted.size() == 1 && letter_[static_cast<std::size_t>(j)] == wanted[0]) {
            shown_[j] = true;
            red_[j] = false;
            ++result.count;
        }
        if (IsHidden(j)) {
            allFound_ = false;
        }
    }
    result.found = result.count > 0;
    return result;
}

void PhraseBoard::RevealMissedInRed(int from, MarkSpaces spaces) {
    for (int i = std::max(from, 1); i <= phraseLength_; ++i) {
        const bool space = letter_[static_cast<std::size_t>(i)] == ' ';
        if (IsHidden(i) || (space && spaces == MarkSpaces::Too)) {
            shown_[i] = true;
            red_[i] = true;
        }
    }
}

int PhraseBoard::CountHiddenLetters() const {
    int hidden = 0;
    for (int i = 1; i <= phraseLength_; ++i) {
        if (IsHidden(i)) {
            ++hidden;
        }
    }
    return hidden;
}

PlayerText PhraseBoard::SpokenState(const std::string& category, int misses) const {
    std::string cells;
    bool wordOpen = false;
    bool wordBreak = false;
    for (int i = 1; i <= phraseLength_; ++i) {
        const char c = letter_[static_cast<std::size_t>(i)];
        if (c == ' ') {
            wordBreak = wordOpen;
            continue;
        }
        if (wordOpen) {
            cells += wordBreak ? " / " : " ";
        }
        cells += shown_[i] ? c : '_';
        wordOpen = true;
        wordBreak = false;
    }
    const std::string counted = std::to_string(misses);
    const std::string limit = std::to_string(kMissLimit);
    if (cells.empty()) {
        return {QT_TRANSLATE_NOOP("Round", "Category %1: no puzzle, %2 of %3 misses"),
                std::nullopt,
                {category, counted, limit}};
    }
    return {QT_TRANSLATE_NOOP("Round", "Category %1: %2, %3 of %4 misses"),
            std::nullopt,
            {category, cells, counted, limit}};
}

template <typename T> void PhraseBoard::CheckSize(const std::vector<T>& value) const {
    if (value.size() != static_cast<std::size_t>(phraseLength_) + 1) {
        throw std::invalid_argument("board array does not match the phrase length");
    }
}

std::vector<std::string> PhraseBoard::PhraseLettersShown() const {
    std::vector<std::string> shown(letter_.size());
    for (int i = 1; i <= phraseLength_; ++i) {
        shown[static_cast<std::size_t>(i)] = Shown(i);
    }
    return shown;
}

void PhraseBoard::SetPhraseLettersShown(const std::vector<std::string>& value) {
    CheckSize(value);
    std::vector<bool> shown(value.size(), false);
    for (std::size_t i = 1; i < value.size(); ++i) {
        const std::string& text = value[i];
        if (!text.empty() && (text.size() != 1 || text[0] != letter_[i])) {
            throw std::invalid_argument("a cell shows nothing or its own character");
        }
        shown[i] = !text.empty();
    }
    shown_.swap(shown);
}

void PhraseBoard::SetPhraseLettersRed(const std::vector<bool>& value) {
    CheckSize(value);
    red_ = value;
}
