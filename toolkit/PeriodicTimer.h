// A periodic Timer event for any object, without a window: every Interval milliseconds while
// Enabled. The owner keeps the object alive; destroying it stops the timer at once, even from
// inside its own Timer handler.
#pragma once

#include <QObject>
#include <cstdint>

class PeriodicTimer : public QObject {
    Q_OBJECT
public:
    explicit PeriodicTimer(QObject* parent = nullptr);
    ~PeriodicTimer() override;

    std::int32_t Interval() const noexcept { return interval_; }
    // Takes effect at once on a running timer, which keeps its TimerID.
    void SetInterval(std::int32_t value);

    bool Enabled() const noexcept { return enabled_; }
    // Enabling may fail (no event loop); the object then stays disabled, without an error.
    void SetEnabled(bool value);

    // The identifier of the running timer; meaningful only while Enabled.
    std::int32_t TimerID() const noexcept { return timerId_; }

    // Raises Timer; called by TimerService::TimerProc. A handler may destroy this object, so
    // nothing here touches the object after the signal.
    void RaiseTimer();

signals:
    void Timer();

private:
    std::int32_t interval_ = 1;
    bool enabled_ = false;
    std::int32_t timerId_ = 0;
};
