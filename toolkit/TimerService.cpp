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
    std::map<std::int32_t, QPointer<QTimer>> byId;
    std::int32_t lastId = 0;

    std::int32_t NextFreeId() {
        do {
            lastId = lastId == std::numeric_limits<std::int32_t>::max() ? 1 : lastId + 1;
        } while (byId.contains(lastId));
        return lastId;
    }
};

RunningTimers& Running() {
    static RunningTimers running;
    return running;
}

int ClampedInterval(std::int32_t Interval) {
    return Interval < 1 ? 1 : Interval;
}

bool OnUserInterfaceThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && app->thread() == QThread::currentThread();
}

} // namespace

namespace TimerService {

SortedList& TimerList() {
    static SortedList list;
    return list;
}

std::int32_t StartTimer(std::int32_t Interval) {
    if (!OnUserInterfaceThread()) {
        return 0;
    }
    RunningTimers& running = Running();
    const std::int32_t id = running.NextFreeId();
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [id] { TimerProc(id); });
    timer->start(ClampedInterval(Interval));
    running.byId.emplace(id, timer);
    return id;
}

void StopTimer(std::int32_t TimerID) {
    RunningTimers& running = Running();
    const auto found = running.byId.find(TimerID);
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

bool ResetTimer(std::int32_t Interval, std::int32_t TimerID) {
    RunningTimers& running = Running();
    const auto found = running.byId.find(TimerID);
    if (found == running.byId.end() || !found->second) {
        return false;
    }
    found->second->start(ClampedInterval(Interval));
    return true;
}

void TimerProc(std::int32_t TimerID) {
    std::int32_t index = 0;
    SortedList& list = TimerList();
    if (!list.FindItem(TimerID, index)) {
        return;
    }
    reinterpret_cast<PeriodicTimer*>(list.ItemByIndex(index))->RaiseTimer();
}

int RunningTimerCount() {
    return static_cast<int>(Running().byId.size());
}

} // namespace TimerService
