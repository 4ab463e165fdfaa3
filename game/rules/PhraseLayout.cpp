#include "PhraseLayout.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "TextMeasurer.h"

namespace {

// Layout values are stored as whole pixels, rounded to nearest with halves to even.
int RoundPixels(double value) {
    return static_cast<int>(std::lrint(value));
}

// The first position (1-based) after a given one that holds one character, or 0 when there is
// none. Asked with positions that never decrease, it reads every character at most once.
class NextOf {
public:
    NextOf(std::u32string_view text, char32_t wanted) : text_(text), wanted_(wanted) {}

    int After(int position) {
        if (exhausted_) {
            return 0;
        }
        if (found_ > position) {
            return found_;
        }
        const auto at = text_.find(wanted_, static_cast<std::size_t>(position));
        if (at == std::u32string_view::npos) {
            exhausted_ = true;
            return 0;
        }
        found_ = static_cast<int>(at) + 1;
        return found_;
    }

private:
    std::u32string_view text_;
    char32_t wanted_;
    int found_ = 0;
    bool exhausted_ = false;
};

class Placer {
public:
    Placer(std::u32string_view phrase, const TextMeasurer& measurer, BoardArea area, bool mustFit,
           PhraseCells& cells)
        : phrase_(phrase), n_(static_cast<int>(phrase.size())), measurer_(measurer), area_(area),
          mustFit_(mustFit), cells_(cells), spaces_(phrase, U' '), dashes_(phrase, U'-') {
        W_ = measurer.TextWidth("X");
        H_ = measurer.TextHeight("X");
        lineTop_ = RoundPixels(H_ + 20);
    }

    bool Run() {
        cells_.left.assign(1, 0);
        cells_.top.assign(1, 0);
        if (!mustFit_) {
            cells_.left.reserve(static_cast<std::size_t>(n_) + 1);
            cells_.top.reserve(static_cast<std::size_t>(n_) + 1);
        }
        for (int i = 1; i <= n_; ++i) {
            if (!PlaceOne(i)) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr int Margin = PhraseLayout::LeftMargin;

    bool PlaceOne(int i) {
        const char32_t c = phrase_[static_cast<std::size_t>(i) - 1];
        if (breakBeforeNext_) {
            breakBeforeNext_ = false;
            NewLine();
            if (c == U' ') {
                return Store(c, penX_, lineTop_);
            }
        } else if (c == U' ' || (c == U'-' && penX_ > Margin)) {
            if (DesignWraps(i)) {
                // The break character takes no cell: the new line starts like the first one.
                NewLine();
                return Store(c, penX_, lineTop_);
            }
            if (area_.Bounded() && penX_ > Margin && SegmentCrosses(i)) {
                if (c == U' ') {
                    NewLine();
                    return Store(c, penX_, lineTop_);
                }
                // A dash that still fits ends its line, as a hyphen does; else it starts the next.
                if (CellRight(penX_) <= area_.right) {
                    breakBeforeNext_ = true;
                } else {
                    NewLine();
                }
            }
        }
        if (area_.Bounded() && penX_ > Margin && CellRight(penX_) > area_.right) {
            // A word longer than a whole line: split only when no smaller size is left.
            if (mustFit_) {
                return false;
            }
            NewLine();
        }
        const int left = penX_ + 2;
        penX_ = RoundPixels(penX_ + 2 + W_);
        return Store(c, left, lineTop_ + 3);
    }

    bool Store(char32_t c, int left, int top) {
        cells_.left.push_back(left);
        cells_.top.push_back(top);
        return !(mustFit_ && c != U' ' && top + H_ > area_.bottom);
    }

    void NewLine() {
        lineTop_ = RoundPixels(lineTop_ + 3 + H_);
        penX_ = Margin;
    }

    // The right edge of the cell the pen at `penX` would place next.
    double CellRight(int penX) const { return penX + 2 + W_; }

    // The design's estimate for the segment after the break at i passes its limit.
    bool DesignWraps(int i) {
        const int k = PhraseLayout::BreakDistance(i, n_, spaces_.After(i), dashes_.After(i));
        // The spaces' width only adds: past the limit already, there is nothing to measure.
        if (static_cast<std::int64_t>(penX_) + 2 * static_cast<std::int64_t>(k) >
            PhraseLayout::RightLimit) {
            return true;
        }
        const float estimate = static_cast<float>(penX_) + static_cast<float>(SpacesWidth(k)) +
                               2.0f * static_cast<float>(k);
        return estimate > static_cast<float>(PhraseLayout::RightLimit);
    }

    // The width of k spaces, measured once per k: measuring text is what costs the most here.
    double SpacesWidth(int k) {
        const auto index = static_cast<std::size_t>(k);
        if (index >= spacesWidth_.size()) {
            spacesWidth_.resize(index + 1, -1);
        }
        if (spacesWidth_[index] < 0) {
            spacesWidth_[index] = measurer_.TextWidth(std::string(index, ' '));
        }
        return spacesWidth_[index];
    }

    // The cells from the break at i up to the next space or dash, placed on this line, would
    // cross the right edge. A space's own cell shows nothing and is not counted.
    bool SegmentCrosses(int i) {
        const int s = spaces_.After(i);
        const int d = dashes_.After(i);
        int end = n_;
        if (s > 0 || d > 0) {
            end = (s > 0 && (d == 0 || s < d) ? s : d) - 1;
        }
        int penX = penX_;
        for (int j = i; j <= end; ++j) {
            const bool visible = j > i || phrase_[static_cast<std::size_t>(i) - 1] != U' ';
            if (visible && CellRight(penX) > area_.right) {
                return true;
            }
            penX = RoundPixels(penX + 2 + W_);
        }
        return false;
    }

    std::u32string_view phrase_;
    int n_;
    const TextMeasurer& measurer_;
    BoardArea area_;
    bool mustFit_;
    PhraseCells& cells_;
    NextOf spaces_;
    NextOf dashes_;
    double W_ = 0;
    double H_ = 0;
    int penX_ = Margin;
    int lineTop_ = 0;
    bool breakBeforeNext_ = false;
    std::vector<double> spacesWidth_; // by count; -1 until measured
};

} // namespace

bool PhraseLayout::Place(std::u32string_view phrase, const TextMeasurer& measurer, BoardArea area,
                         bool mustFit, PhraseCells& cells) {
    return Placer(phrase, measurer, area, mustFit, cells).Run();
}

int PhraseLayout::BreakDistance(int i, int n, int s, int d) {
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
