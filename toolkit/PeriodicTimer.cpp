#include "PeriodicTimer.h"

#include "SortedList.h"
#include "TimerService.h"

PeriodicTimer::PeriodicTimer(QObject* parent) : QObject(parent) {
    TimerService::TimerList();
}

PeriodicTimer::~PeriodicTimer() {
    SetEnabled(false);
}

void PeriodicTimer::SetInterval(std::int32_t value) {
    if (value == interval_) {
        return;
    }
    interval_ = value;
    if (enabled_) {
        TimerService::ResetTimer(interval_, timerId_);
    }
}

void PeriodicTimer::SetEnabled(bool value) {
    if (value == enabled_) {
        return;
    }
    if (value) {
        const std::int32_t id = TimerService::StartTimer(interval_);
        if (id == 0) {
            return;
        }
        timerId_ = id;
        enabled_ = true;
        TimerService::TimerList().Add(reinterpret_cast<SortedList::ItemType>(this), timerId_);
    } else {
        TimerService::StopTimer(timerId_);
        enabled_ = false;
        TimerService::TimerList().Remove(timerId_);
    }
}

void PeriodicTimer::RaiseTimer() {
    emit Timer();
}
