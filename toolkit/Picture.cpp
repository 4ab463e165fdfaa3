/*
 * Builds pictures from images or icons and reports their size: a bitmap by its own dimensions, an
 * icon at StandardIconSize square, and an empty picture at 0 × 0.
 */
#include "Picture.h"

Picture Picture::FromBitmap(const QImage& bitmap) {
    Picture picture;
    // A null bitmap leaves kind_ at None, so the result is an empty picture.
    if (!bitmap.isNull()) {
        picture.kind_ = Kind::Bitmap;
        picture.bitmap_ = bitmap;
    }
    return picture;
}

Picture Picture::FromIcon(const QIcon& icon) {
    Picture picture;
    if (!icon.isNull()) {
        picture.kind_ = Kind::Icon;
        picture.icon_ = icon;
    }
    return picture;
}

int Picture::Width() const noexcept {
    switch (kind_) {
    case Kind::Bitmap:
        return bitmap_.width();
    case Kind::Icon:
        return StandardIconSize;
    case Kind::None:
        break;
    }
    return 0;
}

int Picture::Height() const noexcept {
    switch (kind_) {
    case Kind::Bitmap:
        return bitmap_.height();
    case Kind::Icon:
        return StandardIconSize;
    case Kind::None:
        break;
    }
    return 0;
}
