/*
 * Runs each timer as a QTimer owned by the application object, keyed in running_ by an identifier
 * this service picks. Each tick calls DeliverTick, which looks the identifier up in subscribers_
 * and calls that PeriodicTimer's EmitTick. Start works only on the application's thread.
 */
#include "TimerService.h"

#include "PeriodicTimer.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <limits>

namespace {

int ClampedInterval(int intervalMs) {
    return intervalMs < 1 ? 1 : intervalMs;
}

bool OnUserInterfaceThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && app->thread() == QThread::currentThread();
}

} // namespace

TimerService::~TimerService() {
    while (!running_.empty()) {
        // Stop erases the first entry on each pass, so the loop ends once every timer is stopped
        // and disconnected.
        Stop(running_.begin()->first);
    }
}

int TimerService::NextFreeId() {
    do {
        // Wraps from the largest int back to 1, skipping 0 and any identifier still running, so 0
        // stays free to mean failure.
        lastId_ = lastId_ == std::numeric_limits<int>::max() ? 1 : lastId_ + 1;
    } while (running_.contains(lastId_));
    return lastId_;
}

int TimerService::Start(int intervalMs) {
    if (!OnUserInterfaceThread()) {
        return 0;
    }
    const int id = NextFreeId();
    auto* timer = new QTimer(QCoreApplication::instance());
    // Stop disconnects the timer before this service can go away, so `this` is alive at every tick.
    QObject::connect(timer, &QTimer::timeout, timer, [this, id] { DeliverTick(id); });
    timer->start(ClampedInterval(intervalMs));
    running_.emplace(id, timer);
    return id;
}

void TimerService::Stop(int id) {
    const auto found = running_.find(id);
    if (found == running_.end()) {
        return;
    }
    // Copied before the erase; the QPointer is null if the application object has already deleted
    // the timer.
    QPointer<QTimer> timer = found->second;
    running_.erase(found);
    if (timer) {
        timer->stop();
        timer->disconnect();
        // The timer may be the one whose tick is being handled right now.
        timer->deleteLater();
    }
}

bool TimerService::Restart(int id, int intervalMs) {
    const auto found = running_.find(id);
    if (found == running_.end() || !found->second) {
        return false;
    }
    found->second->start(ClampedInterval(intervalMs));
    return true;
}

void TimerService::DeliverTick(int id) {
    std::int32_t index = 0;
    if (!subscribers_.FindItem(id, index)) {
        return;
    }
    reinterpret_cast<PeriodicTimer*>(subscribers_.ItemByIndex(index))->EmitTick();
}
