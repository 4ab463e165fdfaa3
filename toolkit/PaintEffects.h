// Copies a rectangle of a picture or of another image onto a target image: plainly, with one
// colour treated as transparent, or embossed the way a disabled control shows its picture (dark
// pixels in a highlight colour one pixel right and down, the same pixels in a shadow colour on
// top).
//
// All work is done pixel by pixel on QImage, in device pixels; nothing is kept between calls except
// the palette that colour references are translated with. Rectangles are clipped to both images:
// a target pixel outside its image is dropped, and one whose source pixel lies outside the source
// image keeps its value.
//
// Each operation paints the width × height rectangle at (x, y) of the target from the one at
// (sourceX, sourceY) of the source. Colour references are translated through `palette`, or, when
// it is null, through the palette the object was made with.
#pragma once

#include "ColourTranslation.h"
#include "Picture.h"

#include <QImage>
#include <QPalette>

class PaintEffects {
public:
    // Takes the application's palette of this moment as its own.
    PaintEffects();

    // Embossed: dark pixels that are not of the mask colour become the shadow colour, with the
    // highlight colour one pixel right and down of them. Throws NumberedError 481 for an empty
    // picture and paints nothing.
    void PaintEmbossed(QImage& target, int x, int y, int width, int height, const Picture& source,
                       int sourceX, int sourceY, ColourValue mask, ColourValue highlight,
                       ColourValue shadow, const QPalette* palette = nullptr) const;
    void PaintEmbossed(QImage& target, int x, int y, int width, int height, const QImage& source,
                       int sourceX, int sourceY, ColourValue mask, ColourValue highlight,
                       ColourValue shadow, const QPalette* palette = nullptr) const;

    // Every pixel whose source pixel is of the mask colour keeps its target value; every other
    // pixel takes the source value.
    void PaintTransparent(QImage& target, int x, int y, int width, int height, const QImage& source,
                          int sourceX, int sourceY, ColourValue mask,
                          const QPalette* palette = nullptr) const;
    // From a picture. An icon is drawn at the standard icon size from its own origin (sourceX and
    // sourceY are not used), cropped to width × height. Throws NumberedError 481 for an empty
    // picture.
    void PaintTransparent(QImage& target, int x, int y, int width, int height,
                          const Picture& source, int sourceX, int sourceY, ColourValue mask,
                          const QPalette* palette = nullptr) const;

    // A plain copy of a bitmap's rectangle; an icon is stretched to width × height. Throws
    // NumberedError 481 for an empty picture.
    void PaintPlain(QImage& target, int x, int y, int width, int height, const Picture& source,
                    int sourceX, int sourceY) const;

    // The colour value that marks "no ink" while embossing: the first of black, red and blue whose
    // colour is neither the highlight nor the shadow.
    static ColourValue PlaceholderColour(const QColor& highlight, const QColor& shadow,
                                         const QPalette& palette);

private:
    // Whether a source pixel is drawn when embossing: not of the mask colour, and nearer to black
    // than to white, as a reduction to a black-and-white image decides it.
    static bool IsInk(QRgb pixel, QRgb mask) noexcept;

    const QPalette& PaletteOf(const QPalette* palette) const noexcept;
    static void CheckPicture(const Picture& picture);
    // The icon drawn at (0, 0) on a width × height image filled with the mask colour.
    static QImage IconOnMask(const Picture& picture, int width, int height, ColourValue mask,
                             const QPalette& palette);

    // The palette used when an operation is passed none.
    QPalette defaultPalette_;
};
