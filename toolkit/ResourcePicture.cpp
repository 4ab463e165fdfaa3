#include "ResourcePicture.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "PngIconEngine.h"

namespace ResourcePicture {

namespace {

// Told the format, so that Qt never loads every image plugin to guess it.
std::unique_ptr<QImageReader> PngReader(const QString& path) {
    auto reader = std::make_unique<QImageReader>(path, "png");
    reader->setAutoDetectImageFormat(false);
    return reader;
}

} // namespace

QImage Png(const QString& path) {
    return PngReader(path)->read();
}

QSize PngSize(const QString& path) {
    return PngReader(path)->size();
}

QPixmap PngPixmap(const QString& path) {
    return QPixmap::fromImage(Png(path));
}

int ScaleFor(qreal ratio) {
    // A hair over a whole ratio (as rounding of a scale factor leaves) still takes that scale.
    return std::clamp(static_cast<int>(std::ceil(ratio - 0.01)), 1, 3);
}

ScaledPath AtScale(const QString& path, int scale) {
    for (int at = std::clamp(scale, 1, 3); at > 1; --at) {
        const QString scaled = path + QStringLiteral("@%1x").arg(at);
        if (QFile::exists(scaled)) {
            return {scaled, at};
        }
    }
    return {path, 1};
}

QPixmap PngPixmap(const QString& path, qreal ratio) {
    const ScaledPath scaled = AtScale(path, ScaleFor(ratio));
    QPixmap picture = PngPixmap(scaled.path);
    picture.setDevicePixelRatio(scaled.scale);
    return picture;
}

QIcon ProgramIcon() {
    // The windows show the icon at the standard icon size of 32, at 1x, 2x or 3x. The X window
    // manager is handed every size the icon has, decoded, in a property of each window: a large
    // one would cost a quarter of a megabyte and a good part of the start-up time. Launchers and
    // task switchers that want it larger take it from the icon theme, as installed with the game.
    return QIcon(
        new PngIconEngine({QStringLiteral(":/ICON/APP32"), QStringLiteral(":/ICON/APP32@2x"),
                           QStringLiteral(":/ICON/APP32@3x")}));
}

void GiveProgramIcon(QWidget& window) {
    if (QApplication::windowIcon().isNull()) {
        window.setWindowIcon(ProgramIcon());
    }
}

} // namespace ResourcePicture
