// The floor of the start-up benchmark: the least a Qt Widgets program does to put one window on the
// screen. It follows the game's benchmark protocol: after the first paint it prints
// "rss_kb=<resident kB>" and quits.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Reports from the same point as the game's main window: once its own paint event has been handled,
// the rest of that paint pass finishes before the queued report runs.
class FloorWindow : public QWidget {
protected:
    bool event(QEvent* event) override {
        const bool result = QWidget::event(event);
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] {
                std::printf("rss_kb=%ld\n", ResidentKilobytes());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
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
