/*
 * Turns modTimer's shared timers into this object's Timer signal. Enabling starts a timer and
 * lists this object in TimerList under its identifier, disabling stops it and removes the entry,
 * and RaiseTimer emits the signal.
 */
#include "objTimer.h"

#include "SortedList.h"
#include "modTimer.h"

objTimer::objTimer(QObject* parent) : QObject(parent) {
    modTimer::TimerList();
}

objTimer::~objTimer() {
    SetEnabled(false);
}

void objTimer::SetInterval(std::int32_t value) {
    if (value == interval_) {
        return;
    }
    interval_ = value;
    if (enabled_) {
        modTimer::ResetTimer(interval_, timerId_);
    }
}

void objTimer::SetEnabled(bool value) {
    if (value == enabled_) {
        return;
    }
    if (value) {
        const std::int32_t id = modTimer::StartTimer(interval_);
        // An identifier of 0 means no timer could start; the object then stays disabled and
        // unlisted.
        if (id == 0) {
            return;
        }
        timerId_ = id;
        enabled_ = true;
        modTimer::TimerList().Add(reinterpret_cast<SortedList::ItemType>(this), timerId_);
    } else {
        modTimer::StopTimer(timerId_);
        enabled_ = false;
        modTimer::TimerList().Remove(timerId_);
    }
}

void objTimer::RaiseTimer() {
    emit Timer();
}
