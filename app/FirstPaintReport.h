// The start-up benchmark's protocol, shared by the game and the benchmark's minimal Qt program:
// once the first paint has been handled, the rest of that paint pass finishes, then the program
// prints "rss_kb=<resident kB>" and quits. The game follows it only when the benchmark sets
// GALLOWBY_BENCH_EXIT_AFTER_PAINT. When GALLOWBY_BENCH_SMAPS names a file, the process's memory
// map (/proc/self/smaps) at that moment is copied there first, so that a script can tell where
// the resident memory lies (bench/startup/memory_breakdown.py).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace FirstPaintReport {

// Resident memory of this process in kB, from /proc/self/status; -1 when unknown.
inline long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

inline void CopyMemoryMap() {
    const char* target = std::getenv("GALLOWBY_BENCH_SMAPS");
    if (target == nullptr || target[0] == '\0') {
        return;
    }
    std::ifstream in("/proc/self/smaps");
    std::ofstream out(target);
    out << in.rdbuf();
}

// Call from the handler of the first paint.
inline void ReportAndQuit() {
    QTimer::singleShot(0, [] {
        CopyMemoryMap();
        std::printf("rss_kb=%ld\n", ResidentKilobytes());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

// A window that follows the protocol once its own first paint event has been handled, the point
// from which the game's main window reports; the benchmark's floors are made of it.
template <typename Base> class ReportingWindow : public Base {
protected:
    bool event(QEvent* event) override {
        const bool result = Base::event(event);
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            ReportAndQuit();
        }
        return result;
    }

private:
    bool painted_ = false;
};

} // namespace FirstPaintReport
