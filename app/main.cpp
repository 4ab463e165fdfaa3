// The gallowby executable: creates the application and shows the main window; closing the window
// ends the program.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

#include "frmMain.h"

namespace {

// Resident memory of this process in kB, from /proc/self/status.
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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/ICON/APP")));
    frmMain window;
    // Only the start-up benchmark sets this: it times the run up to the first painted window.
    if (qEnvironmentVariableIsSet("GALLOWBY_BENCH_EXIT_AFTER_PAINT")) {
        QObject::connect(&window, &frmMain::FirstPainted, &app, [] {
            QTimer::singleShot(0, [] {
                std::printf("rss_kb=%ld\n", ResidentKilobytes());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        });
    }
    window.show();
    return app.exec();
}
