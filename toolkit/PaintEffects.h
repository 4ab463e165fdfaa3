// Copies a rectangle of a picture or of another image onto a destination image: plainly, with one
// colour treated as transparent, or embossed the way a disabled control shows its picture (dark
// pixels in a highlight colour one pixel right and down, the same pixels in a shadow colour on
// top).
//
// All work is done pixel by pixel on QImage, in device pixels; nothing is kept between calls except
// the palette that colour references are translated with. Rectangles are clipped to both images:
// a destination pixel outside its image is dropped, and one whose source pixel lies outside the
// source image keeps its value.
#pragma once

#include "ColourTranslation.h"
#include "StdPicture.h"

#include <QImage>
#include <QPalette>

class PaintEffects {
public:
    // Takes the application's palette of this moment as its own.
    PaintEffects();

    // "Paints a disabled appearing image (embossed) given a source picture object."
    // Throws NumberedError 481 for an empty picture and paints nothing.
    void PaintDisabledStdPic(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                             const StdPicture& picSource, int xSrc, int ySrc, ColourValue clrMask,
                             ColourValue clrHighlight, ColourValue clrShadow,
                             const QPalette* hPal = nullptr) const;

    // "Paints a disabled appearing image (embossed) given a source hDC."
    void PaintDisabledDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                         const QImage& hdcSrc, int xSrc, int ySrc, ColourValue clrMask,
                         ColourValue clrHighlight, ColourValue clrShadow,
                         const QPalette* hPal = nullptr) const;

    // Every pixel whose source pixel is of the mask colour keeps its destination value; every other
    // pixel takes the source value.
    void PaintTransparentDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                            const QImage& hdcSrc, int xSrc, int ySrc, ColourValue clrMask,
                            const QPalette* hPal = nullptr) const;

    // As PaintTransparentDC, from a picture. An icon is drawn at the standard icon size from its
    // own origin (xSrc and ySrc are not used), cropped to Width × Height. Throws NumberedError 481
    // for an empty picture.
    void PaintTransparentStdPic(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                const StdPicture& picSource, int xSrc, int ySrc,
                                ColourValue clrMask, const QPalette* hPal = nullptr) const;

    // A plain copy of a bitmap's rectangle; an icon is stretched to Width × Height. Throws
    // NumberedError 481 for an empty picture.
    void PaintNormalStdPic(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                           const StdPicture& picSource, int xSrc, int ySrc,
                           const QPalette* hPal = nullptr) const;

    // The colour value that marks "no ink" while embossing: the first of black, red and blue whose
    // colour is neither the highlight nor the shadow.
    static ColourValue PlaceholderColor(const QColor& highlight, const QColor& shadow,
                                        const QPalette& palette);

    // Whether a source pixel is drawn when embossing: not of the mask colour, and nearer to black
    // than to white, as a reduction to a black-and-white image decides it.
    static bool IsInk(QRgb pixel, QRgb mask) noexcept;

private:
    const QPalette& PaletteOf(const QPalette* hPal) const noexcept;
    static void CheckPicture(const StdPicture& picture);
    // The icon drawn at (0, 0) on a Width × Height image filled with the mask colour.
    QImage IconOnMask(const StdPicture& picture, int Width, int Height, ColourValue clrMask,
                      const QPalette& palette) const;

    // The palette used when an operation is passed no palette.
    QPalette halftonePalette_;
};
