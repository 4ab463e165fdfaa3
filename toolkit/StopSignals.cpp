#include "StopSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The one piece of state a signal handler can reach: the pipe's end it writes to. Set while a
// StopSignals object lives, and only then are the handlers installed.
volatile std::sig_atomic_t writeEnd = -1;

void PutBackDefaults() {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (const int number : StopSignals::kSignals) {
        sigaction(number, &fallback, nullptr);
    }
}

extern "C" void OnStopSignal(int number) {
    const int savedErrno = errno;
    // From here on the next stop signal takes the system's action: it ends the game at once.
    PutBackDefaults();
    const unsigned char byte = static_cast<unsigned char>(number);
    // The pipe does not block; when it is full, a signal is already waiting to be read.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // the game still ends on these signals, only without saving
    }
    writeEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::ReadPipe);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // The other stop signals wait while the handler runs, so that it runs once at a time.
    for (const int number : kSignals) {
        sigaddset(&action.sa_mask, number);
    }
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (sigaction(kSignals[i], nullptr, &previous_[i]) != 0 ||
            previous_[i].sa_handler == SIG_IGN) {
            continue;
        }
        installed_[i] = sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (installed_[i]) {
            sigaction(kSignals[i], &previous_[i], nullptr);
        }
    }
    writeEnd = -1;
    delete notifier_;
    for (const int fd : pipe_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void StopSignals::ReadPipe() {
    unsigned char byte = 0;
    if (::read(pipe_[0], &byte, 1) != 1) {
        return;
    }
    // Only the first counts: any later one has already ended the game, or will.
    notifier_->setEnabled(false);
    emit StopAsked(byte);
}
