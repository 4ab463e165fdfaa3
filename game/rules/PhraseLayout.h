// Where the cells of one phrase go at one font size. The design's rule decides first: a line
// wraps at a space, or at a dash past the start of a line, when an estimate of the next segment
// (pen x + the width of as many spaces as the segment has characters + 2 per character) passes
// x = 261. Within a bounded area one mend follows, so that nothing is hidden under the controls
// around the board: a line also breaks where the real cells of the next segment would cross the
// area's right edge, and a word longer than a whole line is split where it would cross it. Every
// step is linear in the phrase's length.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

class TextMeasurer;

// The room the cells must stay within, in pixels of the board's surface: no cell may reach past
// x = right or y = bottom. The default has no edges: the design's rule alone decides.
struct BoardArea {
    int right = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::max();
    // Taken off the right when the phrase runs below the area: the room of a scroll bar.
    int scrollBarWidth = 0;

    bool Bounded() const { return right != std::numeric_limits<int>::max(); }
};

// Left and top of every cell, indexed 1..n (index 0 is unused and 0).
struct PhraseCells {
    std::vector<int> left;
    std::vector<int> top;
};

class PhraseLayout {
public:
    static constexpr int LeftMargin = 20;
    static constexpr int RightLimit = 261; // the design's wrap limit for its estimate

    // Lays out `phrase` (one cell a character) with the metrics of `measurer` into `cells`. With
    // `mustFit` the layout gives up (returns false, cells incomplete) as soon as a cell would reach
    // below the area's bottom or a word would have to be split to stay left of its right edge;
    // without it, it always completes and the phrase may run below the area.
    static bool Place(std::u32string_view phrase, const TextMeasurer& measurer, BoardArea area,
                      bool mustFit, PhraseCells& cells);

    // How far the text after the break at position i reaches before the next break, given the
    // position s of the first space and d of the first dash after i (0 for none) in a phrase of n
    // characters.
    static int BreakDistance(int i, int n, int s, int d);
};
