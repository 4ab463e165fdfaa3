// Periodic timers without a window of their own, run by the Qt event loop of the user-interface
// thread. Each running timer has an identifier of this program's own (never 0, kept when the period
// changes); Subscribers maps it to the PeriodicTimer that asked for it, and DeliverTick hands every
// tick to that object.
#pragma once

class SortedList;

namespace TimerService {

// The one shared list of running timers, keyed by identifier, holding the addresses of their
// PeriodicTimer objects. Made on first use; it never owns the objects.
SortedList& Subscribers();

// Starts a repeating timer and returns its identifier, or 0 when there is no event loop to run it.
// Periods below 1 ms tick every millisecond.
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
int RunningCount();

} // namespace TimerService
