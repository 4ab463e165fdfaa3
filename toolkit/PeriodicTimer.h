// A periodic Tick for any object, without a window: every Interval milliseconds while Enabled. The
// owner keeps the object alive; destroying it stops the timer at once, even from inside its own
// Tick handler. The TimerService given at construction runs it and must outlive it.
#pragma once

#include <QObject>

class TimerService;

class PeriodicTimer : public QObject {
    Q_OBJECT
public:
    explicit PeriodicTimer(TimerService& service, QObject* parent = nullptr);
    ~PeriodicTimer() override;

    int Interval() const noexcept { return interval_; }
    // Takes effect at once on a running timer, which keeps its Id.
    void SetInterval(int milliseconds);

    bool Enabled() const noexcept { return enabled_; }
    // Enabling may fail (no event loop); the object then stays disabled, without an error.
    void SetEnabled(bool value);

    // The identifier of the running timer in its TimerService; meaningful only while Enabled.
    int Id() const noexcept { return id_; }

    // Emits Tick; called by TimerService::DeliverTick. A handler may destroy this object, so
    // nothing here touches the object after the signal.
    void EmitTick();

signals:
    void Tick();

private:
    TimerService& service_;
    int interval_ = 1;
    bool enabled_ = false;
    int id_ = 0;
};
