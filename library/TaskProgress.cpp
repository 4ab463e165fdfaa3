/*
 * Relaxed atomics let the worker and the window's thread share the figures without a lock.
 */
#include "TaskProgress.h"

void TaskProgress::Cancel() {
    cancelled_.store(true, std::memory_order_relaxed);
}

bool TaskProgress::Cancelled() const {
    return cancelled_.load(std::memory_order_relaxed);
}

void TaskProgress::Report(std::uint64_t done, std::uint64_t total) {
    // Relaxed stores order nothing, so a reader may pair one report's done with another's total.
    total_.store(total, std::memory_order_relaxed);
    done_.store(done, std::memory_order_relaxed);
}

std::uint64_t TaskProgress::Done() const {
    return done_.load(std::memory_order_relaxed);
}

std::uint64_t TaskProgress::Total() const {
    return total_.load(std::memory_order_relaxed);
}
