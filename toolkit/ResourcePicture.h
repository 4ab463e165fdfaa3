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

// The program's icon (":/ICON/APP"), decoded when it is first drawn.
QIcon ProgramIcon();

// The program sets the icon for all its windows once; a window made without it (as in the tests)
// carries its own.
void GiveProgramIcon(QWidget& window);

} // namespace ResourcePicture
