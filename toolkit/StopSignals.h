// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) turned into a Qt signal on the
// event loop, so that the game ends as its own Exit does and saves what it keeps. The handler only
// writes the signal's number into a pipe the loop watches, and puts back the system's default
// action for all three: a second stop signal while the game is ending ends it at once. A signal
// that was ignored when the game started (nohup) stays ignored.
#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

class StopSignals : public QObject {
    Q_OBJECT
public:
    // The signals taken, in the order they are installed.
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

    // Installs the handlers; one object at a time. Its destruction puts back what was there.
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

signals:
    // On the event loop, once for the first stop signal that arrived.
    void StopAsked(int signalNumber);

private:
    void ReadPipe();

    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, kSignals.size()> previous_{};
    std::array<bool, kSignals.size()> installed_{};
    QSocketNotifier* notifier_ = nullptr;
};
