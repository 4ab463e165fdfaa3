// The phrase board: one fixed-width cell per character of the phrase, in lines that break only at
// spaces and dashes. It holds the board arrays (indexed 1..PhraseLength; index 0 exists and is
// never used) and computes the geometry and the glyphs that a window draws; it never draws itself,
// so it runs with any TextMeasurer and no window.
//
// Invariants while a round is in progress: a letter (LetterKey: A..Z and the accented letters that
// stand for them, after upper-casing) is hidden exactly when its Shown is empty; a space's Shown is
// always empty; any other character is shown from layout on. A cell shows nothing or its own
// character, so the board keeps one character and two bits a position besides its two
// coordinates. Texts are UTF-8; a position is one character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ColourValue.h"
#include "PhraseLayout.h"
#include "PlayerText.h"

class BoardFont;
class TextMeasurer;

// One text to draw on the board surface: its top left corner in pixels, the text, the colour.
struct BoardGlyph {
    double x = 0;
    double y = 0;
    std::string text;
    ColourValue colour = Colours::Black;
    int size = 0; // the board font's size (see BoardFont), 0 the design size

    bool operator==(const BoardGlyph&) const = default;
};

// Result of RevealLetter.
struct RevealResult {
    bool found = false;
    int count = 0;
    std::vector<int> positions; // where the letter stands, 1-based, in order
};

class PhraseBoard {
public:
    // Lines wrap when the estimated end of the next segment passes this x (pixels).
    static constexpr int RightLimit = PhraseLayout::RightLimit;
    static constexpr int LeftMargin = PhraseLayout::LeftMargin;

    // An empty board (PhraseLength 0, AllFound true).
    PhraseBoard();

    // Lays out `phrase` afresh by the line-breaking rule alone, at full size and with no edges:
    // PhraseLength, the five arrays, every cell and class. Widths and heights come from
    // `measurer` (W and H are the width and height of "X"). Strong guarantee: when it throws, the
    // board is unchanged.
    void LayoutPhrase(const std::string& phrase, const TextMeasurer& measurer);

    // Lays out `phrase` afresh within `area`: at the largest size of `font` at which it fits
    // (no cell right of or below the area, no word split), else at the smallest size, where it may
    // run below the area and a word longer than a line is split. Strong guarantee as above.
    void LayoutPhrase(const std::string& phrase, const BoardFont& font, BoardArea area);

    // The size of the board font the phrase was laid out in (0 = the design size).
    int FontSize() const { return fontSize_; }

    // How far the text after the break at position i (1-based) reaches before the next break.
    int NextBreakDistance(int i) const;

    // What DrawPhrase paints, in painting order: for every position its Shown text centred in its
    // cell (red when its Red flag is set, else black), then a black "_" under every letter. Nothing
    // is erased: the window paints these over what its surface already holds.
    std::vector<BoardGlyph> DrawPhrase(const TextMeasurer& measurer) const;
    // The same for positions first..last only (clamped to 1..PhraseLength), so that a window
    // showing part of a long phrase paints only that part.
    std::vector<BoardGlyph> DrawPhrase(const TextMeasurer& measurer, int first, int last) const;
    // The first position whose cell's top is at or below y (PhraseLength + 1 when none is): cells
    // go down the board in the order of their positions.
    int FirstPositionFrom(int y) const;

    // Lays the same phrase out anew, as LayoutPhrase does, keeping what every cell shows (the
    // solve dialog fits the board to its own window). Strong guarantee.
    void Relayout(const BoardFont& font, BoardArea area);

    // Shows every position whose letter stands for the same base letter as `letter` (an "E" shows
    // E, É and Ë, in either case; LetterKey::BaseLetter), clearing its Red flag, and recomputes
    // AllFound over the whole board. Any other character shows the positions that hold it.
    RevealResult RevealLetter(std::string_view letter);

    // Whether RevealMissedInRed marks the spaces as well (a lost round marks every cell that
    // showed nothing).
    enum class MarkSpaces { No, Too };
    // Shows every letter from position `from` on that is still hidden, in red: the letters the
    // player missed, when a round is lost or a solve attempt leaves letters unanswered.
    void RevealMissedInRed(int from, MarkSpaces spaces = MarkSpaces::No);

    // Letter positions whose Shown is empty.
    int CountHiddenLetters() const;

    // True when no letter position is hidden; recomputed by RevealLetter and SetAllFound.
    bool AllFound() const { return allFound_; }
    void SetAllFound(bool value) { allFound_ = value; }

    // The board as a screen reader should speak it, e.g. "Category Movies: B _ _ _ A, 2 of 6
    // misses": shown characters as themselves, hidden letters as "_", words separated by " / ".
    PlayerText SpokenState(const std::string& category, int misses) const;

    // Character classes, decided on the upper-cased character (one character of UTF-8).
    static bool IsLetter(std::string_view upperChar);
    static bool IsLetter(char32_t upper);

    int PhraseLength() const { return phraseLength_; }

    // Copy-in, copy-out properties (the solve dialog's view of the board). Each get returns an
    // independent copy; each set replaces the array with a copy of the one given and throws
    // std::invalid_argument unless it has PhraseLength + 1 elements (and, for Letter, one
    // character a position; for Shown, nothing or the position's own character).
    std::vector<int> PhraseLettersLeft() const { return left_; }
    std::vector<int> PhraseLettersTop() const { return top_; }
    std::vector<std::string> PhraseLettersShown() const;
    std::vector<bool> PhraseLettersRed() const { return red_; }
    void SetPhraseLettersShown(const std::vector<std::string>& value);
    void SetPhraseLettersRed(const std::vector<bool>& value);

    // Direct access to one position (1..PhraseLength; index 0 is the unused element, whose Letter
    // and Shown are empty).
    int Left(int i) const { return left_.at(i); }
    int Top(int i) const { return top_.at(i); }
    std::string Letter(int i) const;
    // The position's upper-cased character (0 for index 0).
    char32_t Character(int i) const { return letter_.at(i); }
    std::string Shown(int i) const { return shown_.at(i) ? Letter(i) : std::string(); }
    bool Red(int i) const { return red_.at(i); }
    // `text` is empty or the position's own character; anything else throws
    // std::invalid_argument.
    void SetShown(int i, std::string_view text);
    void SetRed(int i, bool value) { red_.at(i) = value; }

    // True when the letter at position i is a letter whose Shown is empty.
    bool IsHidden(int i) const;

private:
    // The cells of `phrase` laid out within `area`; returns the size chosen.
    static int Fit(std::u32string_view phrase, const BoardFont& font, BoardArea area,
                   PhraseCells& cells);
    // Replaces the phrase and every array at once; nothing changes when it throws.
    void Commit(std::u32string letters, PhraseCells& cells, int fontSize);
    template <typename T> void CheckSize(const std::vector<T>& value) const;
    // The phrase upper-cased, one character a position from [1] on.
    static std::u32string UpperCells(const std::string& phrase);
    // The phrase as laid out (only spaces and dashes count, which upper-casing keeps).
    std::u32string_view Phrase() const { return std::u32string_view(letter_).substr(1); }

    int phraseLength_ = 0;
    std::vector<int> left_;
    std::vector<int> top_;
    std::u32string letter_;   // upper-cased characters; [0] unused
    std::vector<bool> shown_; // the cell shows its character
    std::vector<bool> red_;
    bool allFound_ = true;
    int fontSize_ = 0;
};
