// Stop signals reach the event loop once, and a second one while the game ends takes the system's
// action at once. The second signal's cases run in a child process, which it ends.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <sys/wait.h>
#include <unistd.h>

#include "StopSignals.h"

namespace {

// How a child that installs StopSignals, then raises `first` and `second`, ends: its exit status,
// or minus the signal that ended it.
int ChildEnding(int first, int second, bool ignoreFirstBefore = false) {
    const pid_t child = fork();
    if (child == 0) {
        if (ignoreFirstBefore) {
            std::signal(first, SIG_IGN);
        }
        StopSignals stop;
        std::raise(first);
        std::raise(second);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

TEST(StopSignals, TheFirstReachesTheEventLoopWithItsNumber) {
    for (const int number : StopSignals::kSignals) {
        StopSignals stop;
        QSignalSpy asked(&stop, &StopSignals::StopAsked);
        std::raise(number);
        ASSERT_TRUE(asked.wait(5000)) << number;
        EXPECT_EQ(asked.takeFirst().at(0).toInt(), number);
    }
}

TEST(StopSignals, ASecondStopSignalEndsTheProgramAtOnce) {
    struct Case {
        int first;
        int second;
    };
    for (const Case& c : {Case{SIGTERM, SIGTERM}, Case{SIGHUP, SIGINT}, Case{SIGINT, SIGTERM}}) {
        EXPECT_EQ(ChildEnding(c.first, c.second), -c.second) << c.first << " then " << c.second;
    }
}

TEST(StopSignals, ASignalIgnoredAtTheStartStaysIgnored) {
    // As under nohup: the hang-up does not end the game, twice over.
    EXPECT_EQ(ChildEnding(SIGHUP, SIGHUP, true), 0);
}

TEST(StopSignals, TheHandlersGoWithTheObject) {
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    { StopSignals stop; }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

} // namespace
