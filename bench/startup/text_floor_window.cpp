// A second floor for the start-up benchmark: the least a Qt Widgets program does to put a main
// window with a menu bar and one line of text on the screen. Showing any text makes Qt load
// fontconfig, FreeType, HarfBuzz and a font, which the bare floor never does; this floor shows
// how much of the game's start is that price, paid by every program that shows a word. It follows
// the game's benchmark protocol: after the first paint it prints "rss_kb=<resident kB>" and quits.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "FirstPaintReport.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaintReport::ReportingWindow<QMainWindow> window;
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New Game"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.setCentralWidget(new QLabel(QStringLiteral("Text Floor")));
    // The game window's outer size at 96 dpi, so both back their surface with as many pixels.
    window.resize(634, 400);
    window.setWindowTitle(QStringLiteral("Text Floor"));
    window.show();
    return app.exec();
}
