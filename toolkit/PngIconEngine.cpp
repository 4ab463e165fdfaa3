/*
 * Serves a QIcon from a set of PNG paths. It keeps each path's header size and decodes its pixmap
 * only the first time that picture is picked. Serving chooses the picture for a requested size,
 * and actualSize derives the drawn size from it. pixmap decodes the picture and scales it to that
 * size, and paint asks pixmap for the device's pixels.
 */
#include "PngIconEngine.h"

#include <QPaintDevice>
#include <QPainter>

#include "ResourcePicture.h"

PngIconEngine::PngIconEngine(QString path) : PngIconEngine(QStringList{std::move(path)}) {}

PngIconEngine::PngIconEngine(const QStringList& paths) {
    for (const QString& path : paths) {
        const QSize size = ResourcePicture::PngSize(path);
        // Paths whose header yields no valid size, missing or not a PNG, are left out, so isNull
        // is true when none is readable.
        if (size.isValid()) {
            pictures_.push_back({path, size, QPixmap(), false});
        }
    }
}

PngIconEngine::Picture* PngIconEngine::Serving(const QSize& size) {
    Picture* best = nullptr;
    Picture* largest = nullptr;
    for (Picture& picture : pictures_) {
        // Areas are computed in 64 bits so that the product of two large sides cannot overflow
        // int.
        const qint64 area = qint64(picture.size.width()) * picture.size.height();
        if (largest == nullptr || area > qint64(largest->size.width()) * largest->size.height()) {
            largest = &picture;
        }
        const bool covers =
            picture.size.width() >= size.width() && picture.size.height() >= size.height();
        // For a 48×48 request among 32, 64 and 96 square pictures, 64 and 96 cover it and 64 wins
        // by its smaller area. For 128×128 none covers, so 96, the largest, is used. Equal areas
        // keep the earlier picture in the list.
        if (covers &&
            (best == nullptr || area < qint64(best->size.width()) * best->size.height())) {
            best = &picture;
        }
    }
    return best != nullptr ? best : largest;
}

const QPixmap& PngIconEngine::Decode(Picture& picture) {
    if (!picture.decoded) {
        // The flag is set even when decoding fails, so a broken file is read only once and its
        // null pixmap is returned from then on.
        picture.decoded = true;
        picture.pixmap = ResourcePicture::PngPixmap(picture.path);
    }
    return picture.pixmap;
}

QSize PngIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const Picture* picture = Serving(size);
    if (picture == nullptr) {
        return QSize();
    }
    // Scaled down to fit, never up, keeping its shape.
    const QSize own = picture->size;
    if (own.width() <= size.width() && own.height() <= size.height()) {
        return own;
    }
    // For example, a 64×64 picture asked for at 48×32 gives 32×32.
    return own.scaled(size, Qt::KeepAspectRatio);
}

QPixmap PngIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    Picture* serving = Serving(size);
    if (serving == nullptr) {
        return QPixmap();
    }
    const QPixmap& picture = Decode(*serving);
    const QSize wanted = actualSize(size, mode, state);
    // A null pixmap from a failed decode is returned as it is, without scaling.
    if (picture.isNull() || picture.size() == wanted) {
        return picture;
    }
    return picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PngIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
    // Drawn from the picture that serves the device's pixels, not blown up from the 1x one.
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap shown = pixmap(rect.size() * ratio, mode, state);
    shown.setDevicePixelRatio(ratio);
    const QSizeF logical = shown.deviceIndependentSize();
    const QRectF at(QPointF(rect.center()) + QPointF(0.5, 0.5) -
                        QPointF(logical.width() / 2, logical.height() / 2),
                    logical);
    painter->drawPixmap(at.topLeft(), shown);
}

QList<QSize> PngIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const Picture& picture : pictures_) {
        sizes << picture.size;
    }
    return sizes;
}

QIconEngine* PngIconEngine::clone() const {
    return new PngIconEngine(*this);
}

QString PngIconEngine::key() const {
    return QStringLiteral("PngIconEngine");
}

bool PngIconEngine::isNull() {
    return pictures_.empty();
}

bool PngIconEngine::Decoded() const {
    return !DecodedSizes().isEmpty();
}

QList<QSize> PngIconEngine::DecodedSizes() const {
    QList<QSize> sizes;
    for (const Picture& picture : pictures_) {
        if (picture.decoded) {
            sizes << picture.size;
        }
    }
    return sizes;
}
