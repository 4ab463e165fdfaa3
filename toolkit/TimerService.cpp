#include "TimerService.h"

#include "PeriodicTimer.h"
#include "SortedList.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <limits>
#include <map>

namespace {

// The running Qt timers behind the identifiers. They are children of the application object, so
// that any still running when the program ends go with it.
struct RunningTimers {
    std::map<int, QPointer<QTimer>> byId;
    int lastId = 0;

    int NextFreeId() {
        do {
            lastId = lastId == std::numeric_limits<int>::max() ? 1 : lastId + 1;
        } while (byId.contains(lastId));
        return lastId;
    }
};

RunningTimers& Running() {
    static RunningTimers running;
    return running;
}

int ClampedInterval(int intervalMs) {
    return intervalMs < 1 ? 1 : intervalMs;
}

bool OnUserInterfaceThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && app->thread() == QThread::currentThread();
}

} // namespace

namespace TimerService {

SortedList& Subscribers() {
    static SortedList list;
    return list;
}

int Start(int intervalMs) {
    if (!OnUserInterfaceThread()) {
        return 0;
    }
    RunningTimers& running = Running();
    const int id = running.NextFreeId();
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [id] { DeliverTick(id); });
    timer->start(ClampedInterval(intervalMs));
    running.byId.emplace(id, timer);
    return id;
}

void Stop(int id) {
    RunningTimers& running = Running();
    const auto found = running.byId.find(id);
    if (found == running.byId.end()) {
        return;
    }
    QPointer<QTimer> timer = found->second;
    running.byId.erase(found);
    if (timer) {
        timer->stop();
        timer->disconnect();
        // The timer may be the one whose tick is being handled right now.
        timer->deleteLater();
    }
}

bool Restart(int id, int intervalMs) {
    RunningTimers& running = Running();
    const auto found = running.byId.find(id);
    if (found == running.byId.end() || !found->second) {
        return false;
    }
    found->second->start(ClampedInterval(intervalMs));
    return true;
}

void DeliverTick(int id) {
    std::int32_t index = 0;
    SortedList& list = Subscribers();
    if (!list.FindItem(id, index)) {
        return;
    }
    reinterpret_cast<PeriodicTimer*>(list.ItemByIndex(index))->EmitTick();
}

int RunningCount() {
    return static_cast<int>(Running().byId.size());
}

} // namespace TimerService
