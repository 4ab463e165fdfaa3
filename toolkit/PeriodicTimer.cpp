/*
 * Keeps a PeriodicTimer in step with its TimerService. Enabling starts a service timer and records
 * this object among the service's subscribers under the returned id. Disabling stops that timer
 * and removes the subscriber entry.
 */
#include "PeriodicTimer.h"

#include "SortedList.h"
#include "TimerService.h"

PeriodicTimer::PeriodicTimer(TimerService& service, QObject* parent)
    : QObject(parent), service_(service) {}

PeriodicTimer::~PeriodicTimer() {
    // Disabling removes the subscriber entry under id_, so the service no longer holds this
    // object's address once it is destroyed.
    SetEnabled(false);
}

void PeriodicTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    interval_ = milliseconds;
    if (enabled_) {
        service_.Restart(id_, interval_);
    }
}

void PeriodicTimer::SetEnabled(bool value) {
    if (value == enabled_) {
        return;
    }
    if (value) {
        const int id = service_.Start(interval_);
        // An id of 0 means the start failed; the object stays disabled and id_ keeps its previous
        // value.
        if (id == 0) {
            return;
        }
        id_ = id;
        enabled_ = true;
        service_.Subscribers().Add(reinterpret_cast<SortedList::ItemType>(this), id_);
    } else {
        service_.Stop(id_);
        enabled_ = false;
        service_.Subscribers().Remove(id_);
    }
}

void PeriodicTimer::EmitTick() {
    emit Tick();
}
