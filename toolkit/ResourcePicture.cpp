#include "ResourcePicture.h"

#include <QApplication>
#include <QImageReader>
#include <QWidget>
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

QIcon ProgramIcon() {
    return QIcon(new PngIconEngine(QStringLiteral(":/ICON/APP")));
}

void GiveProgramIcon(QWidget& window) {
    if (QApplication::windowIcon().isNull()) {
        window.setWindowIcon(ProgramIcon());
    }
}

} // namespace ResourcePicture
