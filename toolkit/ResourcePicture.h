// Pictures compiled into the program (Qt resources under paths such as ":/BITMAP/GALLOWS" that
// keep type and number, so they carry no file extension). Decoded as the PNG they are: left to
// guess, Qt loads every image plugin on the system to find the format, which costs start-up time
// and memory before the first window shows.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace ResourcePicture {

// A null image when `path` is missing or not a PNG.
QImage Png(const QString& path);
// Read from the file's header, without decoding; invalid when `path` is missing or not a PNG.
QSize PngSize(const QString& path);
QPixmap PngPixmap(const QString& path);

// Pictures are compiled in at 1x, 2x and 3x, the finer ones beside the 1x one under the same path
// with "@2x" or "@3x" appended.
struct ScaledPath {
    QString path;
    int scale = 1;
};
// The picture scale that serves a screen of device pixel ratio `ratio`: 1, 2 or 3. A ratio between
// two scales takes the larger one, drawn scaled down (1.5 uses 2x).
int ScaleFor(qreal ratio);
// `path` at `scale`, or at the largest scale below it that exists.
ScaledPath AtScale(const QString& path, int scale);
// Only the picture of the scale in use is decoded; its device pixel ratio is set, so it is drawn
// at its 1x size. A null pixmap when no scale of `path` is a PNG.
QPixmap PngPixmap(const QString& path, qreal ratio);

// The program's icon (":/ICON/APP32", at 1x, 2x and 3x), decoded when it is first drawn.
QIcon ProgramIcon();

// The program sets the icon for all its windows once; a window made without it (as in the tests)
// carries its own.
void GiveProgramIcon(QWidget& window);

} // namespace ResourcePicture
