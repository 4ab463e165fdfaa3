// Periodic timers without a window of their own, run by the Qt event loop of the user-interface
// thread. Each running timer has an identifier of this service's own (never 0, kept when the period
// changes); Subscribers maps it to the PeriodicTimer that asked for it, and DeliverTick hands every
// tick to that object. Whoever makes PeriodicTimers owns a service and keeps it alive longer than
// them; timers of different services never meet.
#pragma once

#include "SortedList.h"

#include <QPointer>
#include <map>

class QTimer;

class TimerService {
public:
    TimerService() = default;
    // Stops every timer still running, so no tick can reach a service that is gone.
    ~TimerService();
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    // The running timers, keyed by identifier, holding the addresses of their PeriodicTimer
    // objects. It never owns the objects.
    SortedList& Subscribers() noexcept { return subscribers_; }

    // Starts a repeating timer and returns its identifier, or 0 when there is no event loop to run
    // it. Periods below 1 ms tick every millisecond.
    int Start(int intervalMs);

    // Stops and forgets the timer; an unknown identifier is ignored.
    void Stop(int id);

    // Restarts the timer with a new period under the same identifier. Returns false for an unknown
    // identifier.
    bool Restart(int id, int intervalMs);

    // Called on every tick: finds the PeriodicTimer listed under `id` and makes it emit its Tick. A
    // tick for an identifier no longer listed is ignored.
    void DeliverTick(int id);

    // How many timers are running right now.
    int RunningCount() const noexcept { return static_cast<int>(running_.size()); }

private:
    int NextFreeId();

    SortedList subscribers_;
    // The Qt timers behind the identifiers. They are children of the application object, so that
    // any still running when the program ends go with it.
    std::map<int, QPointer<QTimer>> running_;
    int lastId_ = 0;
};
