// A picture that the toolkit paints: a bitmap, an icon, or nothing. Copies share the image data.
#pragma once

#include <QIcon>
#include <QImage>
#include <QMetaType>

class StdPicture {
public:
    enum class PictureType { None = 0, Bitmap = 1, Icon = 3 };

    // Icons are drawn at the system's standard icon size, whatever sizes the icon offers.
    static constexpr int StandardIconSize = 32;

    StdPicture() = default;
    // A null image or icon gives an empty picture.
    static StdPicture FromBitmap(const QImage& bitmap);
    static StdPicture FromIcon(const QIcon& icon);

    PictureType Type() const noexcept { return type_; }
    bool IsEmpty() const noexcept { return type_ == PictureType::None; }

    // Size in pixels; 0 × 0 when empty.
    int Width() const noexcept;
    int Height() const noexcept;
    // Width in hundredths of a millimetre at 96 pixels per inch.
    int HimetricWidth() const noexcept;

    const QImage& Bitmap() const noexcept { return bitmap_; }
    const QIcon& Icon() const noexcept { return icon_; }

private:
    PictureType type_ = PictureType::None;
    QImage bitmap_;
    QIcon icon_;
};

Q_DECLARE_METATYPE(StdPicture)
