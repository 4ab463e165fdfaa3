/*
 * Copies rectangles of pictures into a QImage in three ways: plain, transparent (one mask colour
 * left out), and embossed (ink drawn as a shadow with a highlight offset by one pixel). The
 * Picture overloads reject an empty picture. For an icon, IconOnMask first draws it on a
 * mask-coloured image and then passes that image to the QImage overloads. Colour values are
 * translated through the palette passed in or, when none is passed, the application palette copied
 * at construction. Every pixel is clipped against both images, and the target is first converted
 * to a 32-bit format and always written opaque.
 */
#include "PaintEffects.h"

#include "NumberedError.h"

#include <QGuiApplication>
#include <QPainter>
#include <array>

namespace {

// Comparisons ignore the alpha byte, so an ARGB pixel and an RGB32 pixel of the same colour match.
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
        // In any other format, such as indexed or 16-bit, setPixel would not take a QRgb, so the
        // image is converted first.
        image.convertTo(QImage::Format_ARGB32);
    }
}

// Pixels outside either image are skipped one by one rather than rejecting the whole rectangle.
bool Inside(const QImage& image, int x, int y) noexcept {
    return image.valid(x, y);
}

// A width × height image of one colour for the pixels listed in ink and another for the rest.
QImage InkImage(const std::vector<bool>& ink, int width, int height, QRgb inkColor,
                QRgb otherColor) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The ink map is row-major over the rectangle: pixel (x, y) is entry y * width + x.
            const bool isInk = ink[static_cast<std::size_t>(y) * width + x];
            image.setPixel(x, y, isInk ? inkColor : otherColor);
        }
    }
    return image;
}

} // namespace

// A copy taken now: later changes to the application palette are seen only through a palette
// passed to each call.
PaintEffects::PaintEffects() : defaultPalette_(QGuiApplication::palette()) {}

const QPalette& PaintEffects::PaletteOf(const QPalette* palette) const noexcept {
    return palette != nullptr ? *palette : defaultPalette_;
}

void PaintEffects::CheckPicture(const Picture& picture) {
    // Thrown before the target is touched, so an empty picture leaves it unchanged.
    if (picture.IsEmpty()) {
        throw NumberedError::InvalidPicture();
    }
}

bool PaintEffects::IsInk(QRgb pixel, QRgb mask) noexcept {
    // The mask colour is never ink, however dark it is.
    if (SameColor(pixel, mask)) {
        return false;
    }
    // Nearer to black than to white, measured as a straight line through the colour cube.
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 383;
}

ColourValue PaintEffects::PlaceholderColour(const QColor& highlight, const QColor& shadow,
                                            const QPalette& palette) {
    // The first candidate that matches neither colour wins. With a white highlight and a black
    // shadow, black is ruled out and 0x0000FF, which is red in the 0x00BBGGRR layout, is chosen.
    constexpr std::array<ColourValue, 3> candidates = {0x000000, 0x0000FF, 0xFF0000};
    for (ColourValue candidate : candidates) {
        const QRgb rgb = TranslateColour(candidate, palette).rgb();
        if (!SameColor(rgb, highlight.rgb()) && !SameColor(rgb, shadow.rgb())) {
            return candidate;
        }
    }
    return candidates.back(); // unreachable: two colours cannot rule out three
}

void PaintEffects::PaintTransparent(QImage& target, int x, int y, int width, int height,
                                    const QImage& source, int sourceX, int sourceY,
                                    ColourValue mask, const QPalette* palette) const {
    // The mask is translated once for the whole rectangle.
    const QRgb maskRgb = TranslateColour(mask, PaletteOf(palette)).rgb();
    // A shallow copy: writing to the target detaches it, so source and target may be the same
    // image.
    const QImage from = source;
    // Converted after the shallow copy, so when source and target are one image, from still holds
    // the unconverted pixels.
    MakeWritable(target);
    for (int dy = 0; dy < height; ++dy) {
        for (int dx = 0; dx < width; ++dx) {
            if (!Inside(target, x + dx, y + dy) || !Inside(from, sourceX + dx, sourceY + dy)) {
                continue;
            }
            const QRgb pixel = from.pixel(sourceX + dx, sourceY + dy);
            if (!SameColor(pixel, maskRgb)) {
                // Alpha is forced to 255, so even a fully transparent source pixel lands opaque.
                target.setPixel(x + dx, y + dy, pixel | 0xFF000000);
            }
        }
    }
}

void PaintEffects::PaintEmbossed(QImage& target, int x, int y, int width, int height,
                                 const QImage& source, int sourceX, int sourceY, ColourValue mask,
                                 ColourValue highlight, ColourValue shadow,
                                 const QPalette* palette) const {
    // An empty rectangle returns before the ink map is allocated.
    if (width <= 0 || height <= 0) {
        return;
    }
    const QPalette& colours = PaletteOf(palette);
    const QColor shadowColour = TranslateColour(shadow, colours);
    const QColor highlightColour = TranslateColour(highlight, colours);
    const QRgb maskRgb = TranslateColour(mask, colours).rgb();

    // Source pixels outside the source image stay non-ink.
    std::vector<bool> ink(static_cast<std::size_t>(width) * height, false);
    for (int dy = 0; dy < height; ++dy) {
        for (int dx = 0; dx < width; ++dx) {
            if (Inside(source, sourceX + dx, sourceY + dy)) {
                ink[static_cast<std::size_t>(dy) * width + dx] =
                    IsInk(source.pixel(sourceX + dx, sourceY + dy), maskRgb);
            }
        }
    }

    MakeWritable(target);
    // QImage::copy fills parts of the rectangle beyond the target with zero; the copy-back below
    // skips them.
    QImage work = target.copy(x, y, width, height);
    // The non-ink pixels of both ink images are painted in the placeholder, which differs from
    // both the highlight and the shadow, so the transparent paint leaves out exactly those pixels
    // and never any ink.
    const ColourValue placeholder = PlaceholderColour(highlightColour, shadowColour, colours);
    const QRgb placeholderRgb = TranslateColour(placeholder, colours).rgb();
    // The highlight one pixel right and down (what falls outside the rectangle is dropped), then
    // the shadow in place on top of it.
    PaintTransparent(work, 1, 1, width, height,
                     InkImage(ink, width, height, highlightColour.rgb(), placeholderRgb), 0, 0,
                     placeholder, &colours);
    // A lone ink pixel at (0,0) ends as shadow there and as highlight at (1,1); where (1,1) is ink
    // too, the shadow covers the highlight.
    PaintTransparent(work, 0, 0, width, height,
                     InkImage(ink, width, height, shadowColour.rgb(), placeholderRgb), 0, 0,
                     placeholder, &colours);

    // The worked rectangle replaces the target's pixels, clipped and opaque.
    for (int dy = 0; dy < height; ++dy) {
        for (int dx = 0; dx < width; ++dx) {
            if (Inside(target, x + dx, y + dy)) {
                target.setPixel(x + dx, y + dy, work.pixel(dx, dy) | 0xFF000000);
            }
        }
    }
}

QImage PaintEffects::IconOnMask(const Picture& picture, int width, int height, ColourValue mask,
                                const QPalette& palette) {
    // A zero or negative size gives a null image, which is returned at once and from which nothing
    // is drawn.
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32);
    if (image.isNull()) {
        return image;
    }
    // The fill must come out as exactly the colour that the paint then leaves out, so a desktop
    // colour is looked up in the same palette as the mask comparison; with another palette the
    // ground around the icon's shape would be painted over the target.
    image.fill(TranslateColour(mask, palette));
    QPainter painter(&image);
    const int size = Picture::StandardIconSize;
    // The icon is drawn at the standard size at the top left whatever width and height are; the
    // painter clips it to a smaller image, and in a larger one the rest stays mask-coloured.
    painter.drawPixmap(QRect(0, 0, size, size), picture.Icon().pixmap(QSize(size, size)));
    return image;
}

void PaintEffects::PaintTransparent(QImage& target, int x, int y, int width, int height,
                                    const Picture& source, int sourceX, int sourceY,
                                    ColourValue mask, const QPalette* palette) const {
    CheckPicture(source);
    if (source.IsIcon()) {
        // The icon image is read from its own origin, so sourceX and sourceY have no effect for
        // icons.
        PaintTransparent(target, x, y, width, height,
                         IconOnMask(source, width, height, mask, PaletteOf(palette)), 0, 0, mask,
                         palette);
        return;
    }
    PaintTransparent(target, x, y, width, height, source.Bitmap(), sourceX, sourceY, mask, palette);
}

void PaintEffects::PaintEmbossed(QImage& target, int x, int y, int width, int height,
                                 const Picture& source, int sourceX, int sourceY, ColourValue mask,
                                 ColourValue highlight, ColourValue shadow,
                                 const QPalette* palette) const {
    CheckPicture(source);
    if (source.IsIcon()) {
        PaintEmbossed(target, x, y, width, height,
                      IconOnMask(source, width, height, mask, PaletteOf(palette)), 0, 0, mask,
                      highlight, shadow, palette);
        return;
    }
    PaintEmbossed(target, x, y, width, height, source.Bitmap(), sourceX, sourceY, mask, highlight,
                  shadow, palette);
}

void PaintEffects::PaintPlain(QImage& target, int x, int y, int width, int height,
                              const Picture& source, int sourceX, int sourceY) const {
    CheckPicture(source);
    // Converted before a painter is opened on it, so the icon path also gets a 32-bit target.
    MakeWritable(target);
    if (source.IsIcon()) {
        if (width <= 0 || height <= 0) {
            return;
        }
        QPainter painter(&target);
        // The icon's pixmap for the rectangle's size is drawn scaled into the rectangle if the
        // icon returns a smaller one.
        const QPixmap pixmap = source.Icon().pixmap(QSize(width, height));
        painter.drawPixmap(QRect(x, y, width, height), pixmap);
        return;
    }
    const QImage& bitmap = source.Bitmap();
    // A bitmap is copied pixel for pixel without scaling, clipped to both images and opaque.
    for (int dy = 0; dy < height; ++dy) {
        for (int dx = 0; dx < width; ++dx) {
            if (Inside(target, x + dx, y + dy) && Inside(bitmap, sourceX + dx, sourceY + dy)) {
                target.setPixel(x + dx, y + dy,
                                bitmap.pixel(sourceX + dx, sourceY + dy) | 0xFF000000);
            }
        }
    }
}
