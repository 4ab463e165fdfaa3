// Loaded into the built game by the stop-signal test (LD_PRELOAD), it plays the part of a player
// who moves the main window and then leaves the game running: it moves the window to the place
// GALLOWBY_DRIVER_MOVE_TO gives ("x,y") and prints "ready" on a line of standard output, for the
// test to send its signal then. It knows the game only as a player does, so the game carries no
// hook for it.
#include <QApplication>
#include <QMainWindow>
#include <QPoint>
#include <cstdio>

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "stop driver: %s\n", what);
    QCoreApplication::exit(3);
}

void Drive() {
    QMainWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(widget); main != nullptr && main->isVisible()) {
            window = main;
        }
    }
    const QStringList place =
        qEnvironmentVariable("GALLOWBY_DRIVER_MOVE_TO").split(QLatin1Char(','));
    if (window == nullptr || place.size() != 2) {
        return Fail("no main window, or no place to move it to");
    }
    window->move(place[0].toInt(), place[1].toInt());
    std::printf("ready\n");
    std::fflush(stdout);
}

// Runs as the application object is made; the driving starts once its event loop runs.
void Start() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &Drive, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
