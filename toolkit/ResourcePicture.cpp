#include "ResourcePicture.h"

#include <QImageReader>

#include "PngIconEngine.h"

namespace ResourcePicture {

QImage Png(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap PngPixmap(const QString& path) {
    return QPixmap::fromImage(Png(path));
}

QIcon ProgramIcon() {
    return QIcon(new PngIconEngine(QStringLiteral(":/ICON/APP")));
}

} // namespace ResourcePicture
