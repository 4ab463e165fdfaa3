#include "ResourcePicture.h"

#include <QImageReader>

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
    const QPixmap pixmap = PngPixmap(QStringLiteral(":/ICON/APP"));
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

} // namespace ResourcePicture
