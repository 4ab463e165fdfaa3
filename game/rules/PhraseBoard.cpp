/*
 * Lays a phrase out as one cell per character, keeps per-position arrays (character, left, top,
 * shown, red) indexed from 1, and answers the game's questions about them: which cells are hidden,
 * what to draw, what a screen reader says, and what a letter guess reveals. Geometry comes from
 * PhraseLayout::Place, either unbounded at one measurer or fitted within an area through Fit.
 * Every new layout goes through Commit, which builds the arrays aside and swaps them in, so a
 * throw leaves the board unchanged. The character string is the sole record of the phrase;
 * Relayout recomputes geometry from it.
 */
#include "PhraseBoard.h"

#include "MissLimit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "BoardFont.h"
#include "LetterKey.h"
#include "TextMeasurer.h"
#include "Utf8.h"

namespace {

// Layout values are stored as whole pixels, rounded to nearest with halves to even.
int RoundPixels(double value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace

// Commits just the unused placeholder at [0], so PhraseLength is 0 and, with no position to check,
// AllFound stays true.
PhraseBoard::PhraseBoard() {
    PhraseCells none;
    Commit(std::u32string(1, U'\0'), none, 0);
}

// True only when the view decodes to exactly one character that is a letter: an empty view, a view
// with bytes left over after one character, or an undecodable view gives false.
bool PhraseBoard::IsLetter(std::string_view upperChar) {
    std::size_t pos = 0;
    const auto character = upperChar.empty() ? std::nullopt : Utf8::Decode(upperChar, pos);
    return character && pos == upperChar.size() && IsLetter(*character);
}

bool PhraseBoard::IsLetter(char32_t upper) {
    return LetterKey::BaseLetter(upper).has_value();
}

// Index 0, spaces and every non-letter are never hidden; at() throws std::out_of_range past the
// last position.
bool PhraseBoard::IsHidden(int i) const {
    return i > 0 && IsLetter(letter_.at(i)) && !shown_.at(i);
}

// The range check in at() runs first, so a bad index throws even though index 0 yields an empty
// string.
std::string PhraseBoard::Letter(int i) const {
    const char32_t c = letter_.at(i);
    return i > 0 ? Utf8::Of(c) : std::string();
}

// Empty text hides the cell; any non-empty text must equal the cell's own character, and index 0
// can only ever be given empty text.
void PhraseBoard::SetShown(int i, std::string_view text) {
    if (!text.empty() && (i == 0 || text != Letter(i))) {
        throw std::invalid_argument("a cell shows nothing or its own character");
    }
    shown_.at(i) = !text.empty();
}

// One position per decoded character, behind a U'\0' placeholder so positions are 1-based: "ab c"
// gives U"\0AB C", four positions.
std::u32string PhraseBoard::UpperCells(const std::string& phrase) {
    std::u32string letters(1, U'\0');
    letters.reserve(phrase.size() + 1);
    for (std::size_t pos = 0; pos < phrase.size();) {
        letters += Utf8::ToUpper(Utf8::Next(phrase, pos));
    }
    return letters;
}

// Default BoardArea is unbounded and mustFit is false, so Place always completes; the font size
// recorded is 0. Letters and cells stay local until Commit, which gives the strong guarantee.
void PhraseBoard::LayoutPhrase(const std::string& phrase, const TextMeasurer& measurer) {
    std::u32string letters = UpperCells(phrase);
    PhraseCells cells;
    PhraseLayout::Place(std::u32string_view(letters).substr(1), measurer, BoardArea(), false,
                        cells);
    Commit(std::move(letters), cells, 0);
}

void PhraseBoard::LayoutPhrase(const std::string& phrase, const BoardFont& font, BoardArea area) {
    std::u32string letters = UpperCells(phrase);
    PhraseCells cells;
    const int size = Fit(std::u32string_view(letters).substr(1), font, area, cells);
    Commit(std::move(letters), cells, size);
}

// Only geometry and font size are replaced; characters, Shown, Red and AllFound are kept. Fit runs
// before any swap, so a throw there leaves the board as it was.
void PhraseBoard::Relayout(const BoardFont& font, BoardArea area) {
    PhraseCells cells;
    const int size = Fit(Phrase(), font, area, cells);
    left_.swap(cells.left);
    top_.swap(cells.top);
    fontSize_ = size;
}

// Tries font sizes in index order from 0 and returns the first index at which Place succeeds with
// mustFit.
int PhraseBoard::Fit(std::u32string_view phrase, const BoardFont& font, BoardArea area,
                     PhraseCells& cells) {
    // Each try that fails gives up where the phrase first leaves the area, so trying the larger
    // sizes costs no more than the room they offer.
    const int count = font.SizeCount();
    for (int size = 0; size < count; ++size) {
        if (PhraseLayout::Place(phrase, font.AtSize(size), area, true, cells)) {
            return size;
        }
    }
    // No size fitted: the scroll bar's room comes off the right edge and the last size is laid out
    // without mustFit, so it completes and may run below the bottom.
    BoardArea scrolling = area;
    scrolling.right -= area.scrollBarWidth;
    PhraseLayout::Place(phrase, font.AtSize(count - 1), scrolling, false, cells);
    return count - 1;
}

// resize pads the geometry to one entry per position plus [0]; the constructor's empty cells
// become a single 0.
void PhraseBoard::Commit(std::u32string letters, PhraseCells& cells, int fontSize) {
    // Everything is built aside first; the swaps below cannot throw.
    const auto size = letters.size();
    cells.left.resize(size, 0);
    cells.top.resize(size, 0);
    std::vector<bool> shown(size, false);
    std::vector<bool> red(size, false);
    bool allFound = true;
    // Letters start hidden and clear AllFound; spaces stay unshown; anything else is shown. "A-B":
    // A and B hidden, "-" shown, AllFound false.
    for (std::size_t i = 1; i < size; ++i) {
        if (IsLetter(letters[i])) {
            allFound = false;
        } else if (letters[i] != U' ') {
            shown[i] = true; // never guessed: shown from the start
        }
    }
    left_.swap(cells.left);
    top_.swap(cells.top);
    letter_.swap(letters);
    shown_.swap(shown);
    red_.swap(red);
    phraseLength_ = static_cast<int>(size - 1);
    allFound_ = allFound;
    fontSize_ = fontSize;
}

// find starts at 0-based index i, which is just after 1-based position i, and the lambda converts
// back to 1-based (0 when absent). For "AB CD" and i = 2 the space is at 3, no dash, so
// BreakDistance(2, 5, 3, 0) gives 2.
int PhraseBoard::NextBreakDistance(int i) const {
    const auto after = [&](char32_t c) {
        const auto at = Phrase().find(c, static_cast<std::size_t>(i));
        return at == std::u32string_view::npos ? 0 : static_cast<int>(at) + 1;
    };
    return PhraseLayout::BreakDistance(i, phraseLength_, after(U' '), after(U'-'));
}

std::vector<BoardGlyph> PhraseBoard::DrawPhrase(const TextMeasurer& measurer) const {
    return DrawPhrase(measurer, 1, phraseLength_);
}

std::vector<BoardGlyph> PhraseBoard::DrawPhrase(const TextMeasurer& measurer, int first,
                                                int last) const {
    std::vector<BoardGlyph> glyphs;
    // The rounded width of "X" is the cell width; each shown text is centred on it: left 22, width
    // 10, text 6 wide gives x = 22 + 5 - 3 = 24.
    const int w = RoundPixels(measurer.TextWidth("X"));
    for (int i = std::max(first, 1); i <= std::min(last, phraseLength_); ++i) {
        const char32_t character = letter_[static_cast<std::size_t>(i)];
        if (shown_[i]) {
            std::string letter = Utf8::Of(character);
            const double x = left_[i] + w / 2.0 - measurer.TextWidth(letter) / 2.0;
            glyphs.push_back({x, static_cast<double>(top_[i]), std::move(letter),
                              red_[i] ? Colours::Red : Colours::Black, fontSize_});
        }
        // Every letter gets its "_" at the cell's left, shown or hidden, after its text; spaces
        // produce no glyph.
        if (IsLetter(character)) {
            glyphs.push_back({static_cast<double>(left_[i]), static_cast<double>(top_[i]), "_",
                              Colours::Black, fontSize_});
        }
    }
    return glyphs;
}

// Binary search over top_ from [1], valid because tops never decrease with position; past every
// cell it returns top_.size(), i.e. PhraseLength + 1. Tops {23, 23, 49} and y = 30 give 3.
int PhraseBoard::FirstPositionFrom(int y) const {
    return static_cast<int>(std::lower_bound(top_.begin() + 1, top_.end(), y) - top_.begin());
}

// Anything but exactly one character leaves `one` false: nothing is shown, but AllFound is still
// recomputed. A typed "é" upper-cases to É, whose base E matches E, É, Ë; a character with no base
// letter matches only equal cells, such as "-".
RevealResult PhraseBoard::RevealLetter(std::string_view letter) {
    RevealResult result;
    std::size_t pos = 0;
    const std::optional<char32_t> typed = letter.empty() ? std::nullopt : Utf8::Decode(letter, pos);
    const bool one = typed && pos == letter.size();
    const char32_t wanted = one ? Utf8::ToUpper(*typed) : U'\0';
    const std::optional<char32_t> base = LetterKey::BaseLetter(wanted);
    const auto matches = [&](char32_t cell) {
        return base ? LetterKey::BaseLetter(cell) == base : cell == wanted;
    };
    // Reset first, then cleared by any position still hidden after this same pass, so AllFound
    // covers the whole board.
    allFound_ = true;
    for (int j = 1; j <= phraseLength_; ++j) {
        if (one && matches(letter_[static_cast<std::size_t>(j)])) {
            shown_[j] = true;
            red_[j] = false;
            ++result.count;
            result.positions.push_back(j);
        }
        if (IsHidden(j)) {
            allFound_ = false;
        }
    }
    result.found = result.count > 0;
    return result;
}

// Marks cells shown and red but leaves AllFound as it was; from is clamped up to 1.
void PhraseBoard::RevealMissedInRed(int from, MarkSpaces spaces) {
    for (int i = std::max(from, 1); i <= phraseLength_; ++i) {
        const bool space = letter_[static_cast<std::size_t>(i)] == U' ';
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

// A run of one or more spaces between two words becomes " / ", characters inside a word are joined
// by " ", and leading or trailing spaces produce nothing: "AB C" with only A shown gives "A _ /
// _".
PlayerText PhraseBoard::SpokenState(const std::string& category, int misses) const {
    std::string cells;
    bool wordOpen = false;
    bool wordBreak = false;
    for (int i = 1; i <= phraseLength_; ++i) {
        const char32_t c = letter_[static_cast<std::size_t>(i)];
        if (c == U' ') {
            wordBreak = wordOpen;
            continue;
        }
        if (wordOpen) {
            cells += wordBreak ? " / " : " ";
        }
        Utf8::Append(cells, shown_[i] ? c : U'_');
        wordOpen = true;
        wordBreak = false;
    }
    const std::string counted = std::to_string(misses);
    const std::string limit = std::to_string(kMissLimit);
    // A phrase that is empty or all spaces has no cells to speak, so the "no puzzle" text is used.
    if (cells.empty()) {
        return {QT_TRANSLATE_NOOP("Round", "Category %1: no puzzle, %2 of %3 misses"),
                std::nullopt,
                {category, counted, limit}};
    }
    return {QT_TRANSLATE_NOOP("Round", "Category %1: %2, %3 of %4 misses"),
            std::nullopt,
            {category, cells, counted, limit}};
}

// The unused [0] counts, so a board of PhraseLength 4 needs five elements.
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

// Every element is checked before the swap, so one bad text leaves Shown unchanged; value[0] is
// never read.
void PhraseBoard::SetPhraseLettersShown(const std::vector<std::string>& value) {
    CheckSize(value);
    std::vector<bool> shown(value.size(), false);
    for (std::size_t i = 1; i < value.size(); ++i) {
        const std::string& text = value[i];
        if (!text.empty() && text != Letter(static_cast<int>(i))) {
            throw std::invalid_argument("a cell shows nothing or its own character");
        }
        shown[i] = !text.empty();
    }
    shown_.swap(shown);
}

// The flags are copied as given, [0] included, with no check against what each cell shows.
void PhraseBoard::SetPhraseLettersRed(const std::vector<bool>& value) {
    CheckSize(value);
    red_ = value;
}
