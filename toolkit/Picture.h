// A picture that the toolkit paints: a bitmap, an icon, or nothing. Copies share the image data.
#pragma once

#include <QIcon>
#include <QImage>
#include <QMetaType>

class Picture {
public:
    // Icons are drawn at the desktop's usual icon size, whatever sizes the icon offers.
    static constexpr int StandardIconSize = 32;

    Picture() = default;
    // A null image or icon gives an empty picture.
    static Picture FromBitmap(const QImage& bitmap);
    static Picture FromIcon(const QIcon& icon);

    bool IsEmpty() const noexcept { return kind_ == Kind::None; }
    bool IsBitmap() const noexcept { return kind_ == Kind::Bitmap; }
    bool IsIcon() const noexcept { return kind_ == Kind::Icon; }

    // Size in pixels; 0 × 0 when empty.
    int Width() const noexcept;
    int Height() const noexcept;

    const QImage& Bitmap() const noexcept { return bitmap_; }
    const QIcon& Icon() const noexcept { return icon_; }

private:
    enum class Kind { None, Bitmap, Icon };

    Kind kind_ = Kind::None;
    QImage bitmap_;
    QIcon icon_;
};

Q_DECLARE_METATYPE(Picture)
