#include "PngIconEngine.h"

#include <QPainter>

#include "ResourcePicture.h"

PngIconEngine::PngIconEngine(QString path)
    : path_(std::move(path)), size_(ResourcePicture::PngSize(path_)) {}

const QPixmap& PngIconEngine::Picture() {
    if (!decoded_) {
        decoded_ = true;
        picture_ = ResourcePicture::PngPixmap(path_);
    }
    return picture_;
}

QSize PngIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    // Scaled down to fit, never up, keeping its shape.
    if (!size_.isValid() || (size_.width() <= size.width() && size_.height() <= size.height())) {
        return size_;
    }
    return size_.scaled(size, Qt::KeepAspectRatio);
}

QPixmap PngIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const QPixmap& picture = Picture();
    const QSize wanted = actualSize(size, mode, state);
    if (picture.isNull() || picture.size() == wanted) {
        return picture;
    }
    return picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PngIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
    const QPixmap shown = pixmap(rect.size(), mode, state);
    const QRect at =
        QRect(QPoint(0, 0), shown.size()).translated(rect.center() - shown.rect().center());
    painter->drawPixmap(at, shown);
}

QList<QSize> PngIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    return size_.isValid() ? QList<QSize>{size_} : QList<QSize>{};
}

QIconEngine* PngIconEngine::clone() const {
    return new PngIconEngine(*this);
}

QString PngIconEngine::key() const {
    return QStringLiteral("PngIconEngine");
}

bool PngIconEngine::isNull() {
    return !size_.isValid();
}
