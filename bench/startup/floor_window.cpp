// The floor of the start-up benchmark: the least a Qt Widgets program does to put one window on the
// screen. It follows the game's benchmark protocol: after the first paint it prints
// "rss_kb=<resident kB>" and quits.
#include <QApplication>
#include <QWidget>

#include "FirstPaintReport.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaintReport::ReportingWindow<QWidget> window;
    // The game window's outer size at 96 dpi, so both back their surface with as many pixels.
    window.resize(634, 400);
    window.setWindowTitle(QStringLiteral("Floor"));
    window.show();
    return app.exec();
}
