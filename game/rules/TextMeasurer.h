// The two measurements the phrase board needs of the board font. The window measures with its real
// font; tests measure with fixed numbers. Texts are UTF-8.
#pragma once

#include <string_view>

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of `text` drawn in the board font; may be fractional.
    virtual double TextWidth(std::string_view text) const = 0;
    // Height in pixels of `text` drawn in the board font; may be fractional.
    virtual double TextHeight(std::string_view text) const = 0;
};
