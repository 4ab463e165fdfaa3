/*
 * Lays a phrase out as one cell per character, in arrays indexed from 1 with element 0 unused.
 * LayoutPhrase fills in the positions and shows non-letters from the start. RevealLetter uncovers
 * the matching cells and recomputes allFound_, and DrawPhrase turns the state into glyphs. The
 * Set… methods replace whole arrays and insist on phraseLength_ + 1 elements, so the length must
 * be set first.
 */
#include "CPhraseBoard.h"

#include <cmath>
#include <stdexcept>

#include "AnsiText.h"
#include "TextMeasurer.h"

namespace {

// Layout values are stored as whole pixels, rounded to nearest with halves to even.
int RoundPixels(double value) {
    // Under the default rounding mode, lrint sends 2.5 to 2 and 3.5 to 4.
    return static_cast<int>(std::lrint(value));
}

} // namespace

CPhraseBoard::CPhraseBoard() {
    Recreate(0);
}

void CPhraseBoard::Recreate(int length) {
    phraseLength_ = length;
    // The one extra slot lets positions 1..length index the arrays directly.
    const auto size = static_cast<std::size_t>(length) + 1;
    left_.assign(size, 0);
    top_.assign(size, 0);
    letter_.assign(size, std::string());
    shown_.assign(size, std::string());
    red_.assign(size, false);
}

bool CPhraseBoard::IsLetter(std::string_view upperChar) {
    return upperChar.size() == 1 && upperChar[0] >= 'A' && upperChar[0] <= 'Z';
}

bool CPhraseBoard::IsHidden(int i) const {
    return IsLetter(letter_.at(i)) && shown_.at(i).empty();
}

void CPhraseBoard::LayoutPhrase(const std::string& phrase, const TextMeasurer& measurer) {
    phrase_ = phrase;
    Recreate(static_cast<int>(phrase.size()));
    const double W = measurer.TextWidth("X");
    const double H = measurer.TextHeight("X");

    int penX = LeftMargin;
    // The first line's top sits one cell height plus 20 pixels down.
    int lineTop = RoundPixels(H + 20);
    for (int i = 1; i <= phraseLength_; ++i) {
        const char c = phrase_[i - 1];
        // A hyphen is a break point only once the line already holds a cell, so a leading hyphen
        // never starts a new line.
        const bool breakPoint = c == ' ' || (c == '-' && penX > LeftMargin);
        bool placed = false;
        if (breakPoint) {
            const int k = NextBreakDistance(i);
            // This estimates the pen after the next k characters as k spaces plus each cell's
            // 2-pixel gap, in float. If that passes RightLimit, the line breaks at this character.
            const float estimate = static_cast<float>(penX) +
                                   static_cast<float>(measurer.TextWidth(
                                       std::string(static_cast<std::size_t>(k), ' '))) +
                                   2.0f * static_cast<float>(k);
            if (estimate > static_cast<float>(RightLimit)) {
                // The break character takes no cell: the new line starts like the first one.
                lineTop = RoundPixels(lineTop + 3 + H);
                left_[i] = LeftMargin;
                top_[i] = lineTop;
                penX = LeftMargin;
                placed = true;
            }
        }
        if (!placed) {
            // A cell sits 2 pixels right of the pen and 3 below the line top, and the pen then
            // moves by the gap plus the cell width. For example, with W = 14.4 and the pen at 10,
            // the cell is at 12 and the pen becomes round(26.4) = 26.
            left_[i] = penX + 2;
            top_[i] = lineTop + 3;
            penX = RoundPixels(penX + 2 + W);
        }
        letter_[i] = std::string(1, AnsiText::ToUpper(c));
        // Anything but a letter or a space, such as punctuation or a digit, is shown from the
        // start, so it is never hidden.
        if (!IsLetter(letter_[i]) && letter_[i] != " ") {
            shown_[i] = letter_[i];
        }
    }
    // A phrase with no letters counts as found at once.
    allFound_ = CountHiddenLetters() == 0;
}

int CPhraseBoard::NextBreakDistance(int i) const {
    const int n = phraseLength_;
    int s = 0;
    int d = 0;
    // Scans forward for the first space and the first hyphen after i, and stops once both are
    // found.
    for (int j = i + 1; j <= n && (s == 0 || d == 0); ++j) {
        const char c = phrase_[j - 1];
        if (c == ' ' && s == 0) {
            s = j;
        } else if (c == '-' && d == 0) {
            d = j;
        }
    }
    // With neither ahead, the rest of the phrase counts. For example, in "AB CD-EF", i = 3 finds
    // only the hyphen at 6 and returns 3.
    if (s == 0 && d == 0) {
        return i < n ? n - i : 0;
    }
    if (s == 0) {
        return d - i;
    }
    if (d == 0) {
        return s - i + 1;
    }
    return s < d ? s - i : d - i + 1;
}

std::vector<BoardGlyph> CPhraseBoard::DrawPhrase(const TextMeasurer& measurer) const {
    std::vector<BoardGlyph> glyphs;
    const int w = RoundPixels(measurer.TextWidth("X"));
    for (int i = 1; i <= phraseLength_; ++i) {
        if (!shown_[i].empty()) {
            // The shown character is centred on the rounded cell width. For example, with w = 14,
            // a letter 10 wide and left at 12, x = 12 + 7 − 5 = 14.
            const double x = left_[i] + w / 2.0 - measurer.TextWidth(letter_[i]) / 2.0;
            glyphs.push_back({x, static_cast<double>(top_[i]), shown_[i],
                              red_[i] ? Colours::Red : Colours::Black});
        }
        // Every letter cell gets an underscore at its corner, shown or not, while spaces and
        // punctuation get none.
        if (IsLetter(letter_[i])) {
            glyphs.push_back(
                {static_cast<double>(left_[i]), static_cast<double>(top_[i]), "_", Colours::Black});
        }
    }
    return glyphs;
}

RevealResult CPhraseBoard::RevealLetter(std::string_view letter) {
    RevealResult result;
    // Matching is done in upper case, so a lower-case guess finds the same cells, and each
    // revealed cell loses its red.
    const std::string wanted = AnsiText::ToUpper(letter);
    // allFound_ is recomputed over the whole board on each call, so it also reflects cells that
    // were shown before.
    allFound_ = true;
    for (int j = 1; j <= phraseLength_; ++j) {
        if (letter_[j] == wanted) {
            shown_[j] = letter_[j];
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

int CPhraseBoard::CountHiddenLetters() const {
    int hidden = 0;
    for (int i = 1; i <= phraseLength_; ++i) {
        if (IsHidden(i)) {
            ++hidden;
        }
    }
    return hidden;
}

std::string CPhraseBoard::SpokenState(const std::string& category, int misses) const {
    std::string text = "Category " + category + ": ";
    std::string cells;
    bool wordOpen = false;
    bool wordBreak = false;
    for (int i = 1; i <= phraseLength_; ++i) {
        if (letter_[i] == " ") {
            // A space only records that a word ended. A run of spaces yields one " / ", and
            // leading or trailing spaces yield nothing.
            wordBreak = wordOpen;
            continue;
        }
        if (wordOpen) {
            cells += wordBreak ? " / " : " ";
        }
        cells += shown_[i].empty() ? "_" : shown_[i];
        wordOpen = true;
        wordBreak = false;
    }
    // For example, "HI YO" with only H shown reads "H _ / _ _", followed by ", 2 of 6 misses" for
    // two misses.
    text += cells.empty() ? "no puzzle" : cells;
    text += ", " + std::to_string(misses) + " of 6 misses";
    return text;
}

template <typename T> void CPhraseBoard::CheckSize(const std::vector<T>& value) const {
    // The sizes must include slot 0, so a phrase of 5 needs 6 elements. A mismatch throws before
    // the array is replaced.
    if (value.size() != static_cast<std::size_t>(phraseLength_) + 1) {
        throw std::invalid_argument("board array does not match the phrase length");
    }
}

void CPhraseBoard::SetPhraseLettersLeft(const std::vector<int>& value) {
    CheckSize(value);
    left_ = value;
}

void CPhraseBoard::SetPhraseLettersTop(const std::vector<int>& value) {
    CheckSize(value);
    top_ = value;
}

void CPhraseBoard::SetPhraseLettersLetter(const std::vector<std::string>& value) {
    CheckSize(value);
    letter_ = value;
}

void CPhraseBoard::SetPhraseLettersShown(const std::vector<std::string>& value) {
    CheckSize(value);
    shown_ = value;
}

void CPhraseBoard::SetPhraseLettersRed(const std::vector<bool>& value) {
    CheckSize(value);
    red_ = value;
}
