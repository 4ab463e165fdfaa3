// The floor of the start-up benchmark: the least a Qt Widgets program does to put one window on the
// screen. It follows the game's benchmark protocol: after the first paint it prints
// "rss_kb=<resident kB>" and quits.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "FirstPaintReport.h"

namespace {

// Reports from the same point as the game's main window: once its own paint event has been handled.
class FloorWindow : public QWidget {
protected:
    bool event(QEvent* event) override {
        const bool result = QWidget::event(event);
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            FirstPaintReport::ReportAndQuit();
        }
        return result;
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FloorWindow window;
    // The game window's outer size at 96 dpi, so both back their surface with as many pixels.
    window.resize(634, 400);
    window.setWindowTitle(QStringLiteral("Floor"));
    window.show();
    return app.exec();
}
