#include "PeriodicTimer.h"

#include "SortedList.h"
#include "TimerService.h"

PeriodicTimer::PeriodicTimer(QObject* parent) : QObject(parent) {
    TimerService::Subscribers();
}

PeriodicTimer::~PeriodicTimer() {
    SetEnabled(false);
}

void PeriodicTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    interval_ = milliseconds;
    if (enabled_) {
        TimerService::Restart(id_, interval_);
    }
}

void PeriodicTimer::SetEnabled(bool value) {
    if (value == enabled_) {
        return;
    }
    if (value) {
        const int id = TimerService::Start(interval_);
        if (id == 0) {
            return;
        }
        id_ = id;
        enabled_ = true;
        TimerService::Subscribers().Add(reinterpret_cast<SortedList::ItemType>(this), id_);
    } else {
        TimerService::Stop(id_);
        enabled_ = false;
        TimerService::Subscribers().Remove(id_);
    }
}

void PeriodicTimer::EmitTick() {
    emit Tick();
}
