// How far a long piece of work on another thread has come, and the player's wish to stop it. The
// work reports and looks for the wish between steps; the window that shows it reads the figures
// and asks it to stop, from its own thread.
#pragma once

#include <atomic>
#include <cstdint>

class TaskProgress {
public:
    // Asks the work to stop at its next step.
    void Cancel();
    bool Cancelled() const;

    // `done` of `total` units (bytes, lines) are behind the work.
    void Report(std::uint64_t done, std::uint64_t total);
    std::uint64_t Done() const;
    std::uint64_t Total() const;

private:
    std::atomic<bool> cancelled_{false};
    std::atomic<std::uint64_t> done_{0};
    std::atomic<std::uint64_t> total_{0};
};
