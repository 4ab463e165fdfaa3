/*
 * Builds pictures from an image or an icon and reports their size, measuring icons at the fixed
 * standard size rather than at any size they offer.
 */
#include "StdPicture.h"

StdPicture StdPicture::FromBitmap(const QImage& bitmap) {
    StdPicture picture;
    if (!bitmap.isNull()) {
        picture.type_ = PictureType::Bitmap;
        picture.bitmap_ = bitmap;
    }
    return picture;
}

StdPicture StdPicture::FromIcon(const QIcon& icon) {
    StdPicture picture;
    if (!icon.isNull()) {
        picture.type_ = PictureType::Icon;
        picture.icon_ = icon;
    }
    return picture;
}

int StdPicture::Width() const noexcept {
    switch (type_) {
    case PictureType::Bitmap:
        return bitmap_.width();
    case PictureType::Icon:
        return StandardIconSize;
    case PictureType::None:
        break;
    }
    return 0;
}

int StdPicture::Height() const noexcept {
    switch (type_) {
    case PictureType::Bitmap:
        return bitmap_.height();
    case PictureType::Icon:
        return StandardIconSize;
    case PictureType::None:
        break;
    }
    return 0;
}

int StdPicture::HimetricWidth() const noexcept {
    // Rounds to the nearest hundredth of a millimetre, 2540 of them per 96 pixels, adding 48 (half
    // of 96) before dividing: a 32-pixel icon gives (32*2540+48)/96 = 81328/96 = 847; long long
    // keeps the product from overflowing.
    return static_cast<int>((static_cast<long long>(Width()) * 2540 + 48) / 96);
}
