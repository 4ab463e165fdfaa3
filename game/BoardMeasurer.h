// Measures board text with the font that draws it, so the layout and the drawing always agree.
#pragma once

#include <QFont>
#include <QFontMetrics>

#include "TextMeasurer.h"

class BoardMeasurer : public TextMeasurer {
public:
    explicit BoardMeasurer(const QFont& font);
    double TextWidth(std::string_view text) const override;
    double TextHeight(std::string_view text) const override;
    const QFont& Font() const { return font_; }

private:
    QFont font_;
    QFontMetrics metrics_;
};
