// The board font ("Times New Roman" 15.75 italic) at every size the phrase board may take: the
// design size, then one pixel smaller at each step down to 8 points, the smallest that stays
// readable. Each size measures with the font that draws it.
#pragma once

#include <QFont>
#include <memory>
#include <vector>

#include "BoardFont.h"
#include "BoardMeasurer.h"

class BoardFontSizes : public BoardFont {
public:
    BoardFontSizes();
    int SizeCount() const override { return static_cast<int>(measurers_.size()); }
    const TextMeasurer& AtSize(int size) const override { return *measurers_.at(size); }
    // The fonts that draw each size, largest first.
    std::vector<QFont> Fonts() const;

private:
    std::vector<std::unique_ptr<BoardMeasurer>> measurers_;
};
