// A widget whose drawing persists: board text is painted into an image that the widget keeps, and
// paintEvent only copies it, so drawing adds to what is there until Clear. Child controls sit on
// top of it at fixed positions.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <vector>

#include "CPhraseBoard.h"

class BoardSurface : public QWidget {
    Q_OBJECT
public:
    BoardSurface(const QFont& font, QWidget* parent = nullptr);

    void Clear();
    // Paints each glyph with its top left corner at (x, y), over what the surface already holds.
    void Draw(const std::vector<BoardGlyph>& glyphs);

    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void EnsureImage();

    QFont font_;
    QImage image_;
};
