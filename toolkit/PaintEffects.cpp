#include "PaintEffects.h"

#include "NumberedError.h"

#include <QGuiApplication>
#include <QPainter>
#include <array>

namespace {

constexpr QRgb RgbMask = 0x00FFFFFF;

bool SameColor(QRgb a, QRgb b) noexcept {
    return (a & RgbMask) == (b & RgbMask);
}

// Destination images are written as opaque 32-bit pixels.
void MakeWritable(QImage& image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return;
    default:
        image.convertTo(QImage::Format_ARGB32);
    }
}

bool Inside(const QImage& image, int x, int y) noexcept {
    return image.valid(x, y);
}

// A Width × Height image of one colour for the pixels listed in ink and another for the rest.
QImage InkImage(const std::vector<bool>& ink, int Width, int Height, QRgb inkColor,
                QRgb otherColor) {
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool isInk = ink[static_cast<std::size_t>(y) * Width + x];
            image.setPixel(x, y, isInk ? inkColor : otherColor);
        }
    }
    return image;
}

} // namespace

PaintEffects::PaintEffects() : halftonePalette_(QGuiApplication::palette()) {}

const QPalette& PaintEffects::PaletteOf(const QPalette* hPal) const noexcept {
    return hPal != nullptr ? *hPal : halftonePalette_;
}

void PaintEffects::CheckPicture(const StdPicture& picture) {
    if (picture.Type() != StdPicture::PictureType::Bitmap &&
        picture.Type() != StdPicture::PictureType::Icon) {
        throw NumberedError::InvalidPicture();
    }
}

bool PaintEffects::IsInk(QRgb pixel, QRgb mask) noexcept {
    if (SameColor(pixel, mask)) {
        return false;
    }
    // Nearer to black than to white, measured as a straight line through the colour cube.
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 383;
}

ColourValue PaintEffects::PlaceholderColor(const QColor& highlight, const QColor& shadow,
                                           const QPalette& palette) {
    constexpr std::array<ColourValue, 3> candidates = {0x000000, 0x0000FF, 0xFF0000};
    for (ColourValue candidate : candidates) {
        const QRgb rgb = TranslateColour(candidate, palette).rgb();
        if (!SameColor(rgb, highlight.rgb()) && !SameColor(rgb, shadow.rgb())) {
            return candidate;
        }
    }
    return candidates.back(); // unreachable: two colours cannot rule out three
}

void PaintEffects::PaintTransparentDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                      const QImage& hdcSrc, int xSrc, int ySrc, ColourValue clrMask,
                                      const QPalette* hPal) const {
    const QRgb mask = TranslateColour(clrMask, PaletteOf(hPal)).rgb();
    // A shallow copy: writing to the destination detaches it, so source and destination may be the
    // same image.
    const QImage source = hdcSrc;
    MakeWritable(hdcDest);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (!Inside(hdcDest, xDest + x, yDest + y) || !Inside(source, xSrc + x, ySrc + y)) {
                continue;
            }
            const QRgb pixel = source.pixel(xSrc + x, ySrc + y);
            if (!SameColor(pixel, mask)) {
                hdcDest.setPixel(xDest + x, yDest + y, pixel | 0xFF000000);
            }
        }
    }
}

void PaintEffects::PaintDisabledDC(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                   const QImage& hdcSrc, int xSrc, int ySrc, ColourValue clrMask,
                                   ColourValue clrHighlight, ColourValue clrShadow,
                                   const QPalette* hPal) const {
    if (Width <= 0 || Height <= 0) {
        return;
    }
    const QPalette& palette = PaletteOf(hPal);
    const QColor shadow = TranslateColour(clrShadow, palette);
    const QColor highlight = TranslateColour(clrHighlight, palette);
    const QRgb mask = TranslateColour(clrMask, palette).rgb();

    std::vector<bool> ink(static_cast<std::size_t>(Width) * Height, false);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (Inside(hdcSrc, xSrc + x, ySrc + y)) {
                ink[static_cast<std::size_t>(y) * Width + x] =
                    IsInk(hdcSrc.pixel(xSrc + x, ySrc + y), mask);
            }
        }
    }

    MakeWritable(hdcDest);
    QImage work = hdcDest.copy(xDest, yDest, Width, Height);
    const ColourValue placeholder = PlaceholderColor(highlight, shadow, palette);
    const QRgb placeholderRgb = TranslateColour(placeholder, palette).rgb();
    // The highlight one pixel right and down (what falls outside the rectangle is dropped), then
    // the shadow in place on top of it.
    PaintTransparentDC(work, 1, 1, Width, Height,
                       InkImage(ink, Width, Height, highlight.rgb(), placeholderRgb), 0, 0,
                       placeholder, &palette);
    PaintTransparentDC(work, 0, 0, Width, Height,
                       InkImage(ink, Width, Height, shadow.rgb(), placeholderRgb), 0, 0,
                       placeholder, &palette);

    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (Inside(hdcDest, xDest + x, yDest + y)) {
                hdcDest.setPixel(xDest + x, yDest + y, work.pixel(x, y) | 0xFF000000);
            }
        }
    }
}

QImage PaintEffects::IconOnMask(const StdPicture& picture, int Width, int Height,
                                ColourValue clrMask, const QPalette& palette) const {
    QImage image(std::max(Width, 0), std::max(Height, 0), QImage::Format_ARGB32);
    if (image.isNull()) {
        return image;
    }
    // The fill must come out as exactly the colour that the paint then leaves out, so a system
    // colour is looked up in the same palette as the mask comparison; with another palette the
    // ground around the icon's shape would be painted over the destination.
    image.fill(TranslateColour(clrMask, palette));
    QPainter painter(&image);
    const int size = StdPicture::StandardIconSize;
    painter.drawPixmap(QRect(0, 0, size, size), picture.Icon().pixmap(QSize(size, size)));
    return image;
}

void PaintEffects::PaintTransparentStdPic(QImage& hdcDest, int xDest, int yDest, int Width,
                                          int Height, const StdPicture& picSource, int xSrc,
                                          int ySrc, ColourValue clrMask,
                                          const QPalette* hPal) const {
    CheckPicture(picSource);
    if (picSource.Type() == StdPicture::PictureType::Icon) {
        PaintTransparentDC(hdcDest, xDest, yDest, Width, Height,
                           IconOnMask(picSource, Width, Height, clrMask, PaletteOf(hPal)), 0, 0,
                           clrMask, hPal);
        return;
    }
    PaintTransparentDC(hdcDest, xDest, yDest, Width, Height, picSource.Bitmap(), xSrc, ySrc,
                       clrMask, hPal);
}

void PaintEffects::PaintDisabledStdPic(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                       const StdPicture& picSource, int xSrc, int ySrc,
                                       ColourValue clrMask, ColourValue clrHighlight,
                                       ColourValue clrShadow, const QPalette* hPal) const {
    CheckPicture(picSource);
    if (picSource.Type() == StdPicture::PictureType::Icon) {
        PaintDisabledDC(hdcDest, xDest, yDest, Width, Height,
                        IconOnMask(picSource, Width, Height, clrMask, PaletteOf(hPal)), 0, 0,
                        clrMask, clrHighlight, clrShadow, hPal);
        return;
    }
    PaintDisabledDC(hdcDest, xDest, yDest, Width, Height, picSource.Bitmap(), xSrc, ySrc, clrMask,
                    clrHighlight, clrShadow, hPal);
}

void PaintEffects::PaintNormalStdPic(QImage& hdcDest, int xDest, int yDest, int Width, int Height,
                                     const StdPicture& picSource, int xSrc, int ySrc,
                                     const QPalette* /*hPal*/) const {
    CheckPicture(picSource);
    MakeWritable(hdcDest);
    if (picSource.Type() == StdPicture::PictureType::Icon) {
        if (Width <= 0 || Height <= 0) {
            return;
        }
        QPainter painter(&hdcDest);
        const QPixmap pixmap = picSource.Icon().pixmap(QSize(Width, Height));
        painter.drawPixmap(QRect(xDest, yDest, Width, Height), pixmap);
        return;
    }
    const QImage source = picSource.Bitmap();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (Inside(hdcDest, xDest + x, yDest + y) && Inside(source, xSrc + x, ySrc + y)) {
                hdcDest.setPixel(xDest + x, yDest + y,
                                 source.pixel(xSrc + x, ySrc + y) | 0xFF000000);
            }
        }
    }
}
