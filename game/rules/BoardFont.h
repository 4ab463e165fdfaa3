// The board font at every size the phrase board may be drawn in. Size 0 is the design size (the
// main window's font); each next size is one step smaller, down to the smallest that stays
// readable. A phrase too big for the board at one size is laid out at the next.
#pragma once

#include "TextMeasurer.h"

class BoardFont {
public:
    virtual ~BoardFont() = default;
    // At least 1.
    virtual int SizeCount() const = 0;
    // The measurer of `size`, 0 <= size < SizeCount().
    virtual const TextMeasurer& AtSize(int size) const = 0;
};

// A font with its design size only: the board never shrinks.
class SingleSizeFont : public BoardFont {
public:
    explicit SingleSizeFont(const TextMeasurer& measurer) : measurer_(measurer) {}
    int SizeCount() const override { return 1; }
    const TextMeasurer& AtSize(int) const override { return measurer_; }

private:
    const TextMeasurer& measurer_;
};
