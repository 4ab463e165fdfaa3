// Periodic timers without a window of their own, run by the Qt event loop of the user-interface
// thread. Each running timer has an identifier of this program's own (never 0, kept when the period
// changes); TimerList maps it to the PeriodicTimer that asked for it, and TimerProc hands every
// tick to that object.
#pragma once

#include <cstdint>

class SortedList;

namespace TimerService {

// The one shared list of running timers, keyed by identifier, holding the addresses of their
// PeriodicTimer objects. Made on first use; it never owns the objects.
SortedList& TimerList();

// Starts a repeating timer and returns its identifier, or 0 when there is no event loop to run it.
// Periods below 1 ms tick every millisecond.
std::int32_t StartTimer(std::int32_t Interval);

// Stops and forgets the timer; an unknown identifier is ignored.
void StopTimer(std::int32_t TimerID);

// Restarts the timer with a new period under the same identifier. Returns false for an unknown
// identifier.
bool ResetTimer(std::int32_t Interval, std::int32_t TimerID);

// Called on every tick: finds the PeriodicTimer listed under TimerID and makes it raise its event.
// A tick for an identifier no longer listed is ignored.
void TimerProc(std::int32_t TimerID);

// How many timers are running right now.
int RunningTimerCount();

} // namespace TimerService
