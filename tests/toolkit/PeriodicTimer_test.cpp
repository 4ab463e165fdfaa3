#include "PeriodicTimer.h"
#include "SortedList.h"
#include "TimerService.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every timer of a test runs in the test's own service, which outlives them.
class PeriodicTimerTest : public ::testing::Test {
protected:
    bool Listed(const PeriodicTimer& timer) {
        std::int32_t index = 0;
        return service.Subscribers().FindItem(timer.Id(), index) &&
               service.Subscribers().ItemByIndex(index) ==
                   reinterpret_cast<SortedList::ItemType>(&timer);
    }

    TimerService service;
};

using TimerServiceTest = PeriodicTimerTest;

// The Qt timers that run right now on behalf of any service.
int ActiveApplicationTimers() {
    int active = 0;
    for (const QTimer* timer :
         QCoreApplication::instance()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        active += timer->isActive() ? 1 : 0;
    }
    return active;
}

TEST_F(PeriodicTimerTest, StartsDisabledWithIntervalOne) {
    PeriodicTimer timer(service);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1);
}

TEST_F(PeriodicTimerTest, TicksWhileEnabledAndIsListedUnderItsIdentifier) {
    PeriodicTimer timer(service);
    timer.SetInterval(5);
    timer.SetEnabled(true);
    ASSERT_TRUE(timer.Enabled());
    EXPECT_NE(timer.Id(), 0);
    EXPECT_TRUE(Listed(timer));
    QSignalSpy ticks(&timer, &PeriodicTimer::Tick);
    ASSERT_TRUE(ticks.wait(2000));
    ASSERT_TRUE(ticks.wait(2000));
    EXPECT_GE(ticks.count(), 2);

    const int before = service.Subscribers().Count();
    timer.SetEnabled(false);
    EXPECT_EQ(service.Subscribers().Count(), before - 1);
    ticks.clear();
    // A live timer of its own shows the loop ran long enough for a stray tick to have arrived.
    PeriodicTimer witness(service);
    witness.SetInterval(20);
    witness.SetEnabled(true);
    QSignalSpy witnessTicks(&witness, &PeriodicTimer::Tick);
    ASSERT_TRUE(witnessTicks.wait(2000));
    EXPECT_EQ(ticks.count(), 0);
}

TEST_F(PeriodicTimerTest, EnablingTwiceStartsOneTimer) {
    const int running = service.RunningCount();
    PeriodicTimer timer(service);
    timer.SetEnabled(true);
    const int id = timer.Id();
    timer.SetEnabled(true);
    EXPECT_EQ(timer.Id(), id);
    EXPECT_EQ(service.RunningCount(), running + 1);
}

TEST_F(PeriodicTimerTest, ChangingTheIntervalKeepsTheIdentifierAndTheTimerRunning) {
    PeriodicTimer timer(service);
    timer.SetInterval(60000);
    timer.SetEnabled(true);
    const int id = timer.Id();
    const int running = service.RunningCount();
    timer.SetInterval(5);
    EXPECT_EQ(timer.Id(), id);
    EXPECT_EQ(service.RunningCount(), running);
    EXPECT_TRUE(Listed(timer));
    // At a minute's period no tick would come; the new period is in force.
    QSignalSpy ticks(&timer, &PeriodicTimer::Tick);
    EXPECT_TRUE(ticks.wait(2000));
}

// Setting the period a running timer already has must not re-arm it: a timer whose period is set
// again and again, more often than it ticks, still ticks.
TEST_F(PeriodicTimerTest, SettingTheSameIntervalDoesNotRestartTheCountdown) {
    PeriodicTimer timer(service);
    timer.SetInterval(200);
    timer.SetEnabled(true);
    QSignalSpy ticks(&timer, &PeriodicTimer::Tick);
    PeriodicTimer again(service);
    again.SetInterval(20);
    int settings = 0;
    QObject::connect(&again, &PeriodicTimer::Tick, [&] {
        ++settings;
        timer.SetInterval(200);
    });
    again.SetEnabled(true);
    QSignalSpy settingTicks(&again, &PeriodicTimer::Tick);
    // 30 settings 20 ms apart span at least three of the timer's periods.
    while (settings < 30) {
        ASSERT_TRUE(settingTicks.wait(2000));
    }
    EXPECT_GE(ticks.count(), 1);
}

TEST_F(PeriodicTimerTest, EachRunningTimerHasItsOwnIdentifier) {
    PeriodicTimer first(service);
    PeriodicTimer second(service);
    first.SetEnabled(true);
    second.SetEnabled(true);
    EXPECT_NE(first.Id(), second.Id());
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_NE(first.Id(), 0);
    EXPECT_NE(first.Id(), second.Id());
    // Both are listed under their identifiers, and a tick reaches the right one.
    EXPECT_TRUE(Listed(first));
    EXPECT_TRUE(Listed(second));
    QSignalSpy firstTicks(&first, &PeriodicTimer::Tick);
    QSignalSpy secondTicks(&second, &PeriodicTimer::Tick);
    service.DeliverTick(first.Id());
    EXPECT_EQ(firstTicks.count(), 1);
    EXPECT_EQ(secondTicks.count(), 0);
}

TEST_F(PeriodicTimerTest, AHandlerMayDestroyItsOwnTimer) {
    const int listed = service.Subscribers().Count();
    const int running = service.RunningCount();
    auto owned = std::make_unique<PeriodicTimer>(service);
    PeriodicTimer* timer = owned.get();
    int ticks = 0;
    QObject::connect(timer, &PeriodicTimer::Tick, [&] {
        ++ticks;
        owned.reset();
    });
    timer->SetInterval(1);
    timer->SetEnabled(true);

    PeriodicTimer witness(service);
    witness.SetInterval(30);
    witness.SetEnabled(true);
    QSignalSpy witnessTicks(&witness, &PeriodicTimer::Tick);
    ASSERT_TRUE(witnessTicks.wait(2000));
    ASSERT_TRUE(witnessTicks.wait(2000));
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(service.Subscribers().Count(), listed + 1); // only the witness
    EXPECT_EQ(service.RunningCount(), running + 1);
}

TEST_F(TimerServiceTest, IgnoresATickForAnUnknownIdentifier) {
    PeriodicTimer timer(service);
    timer.SetEnabled(true);
    QSignalSpy ticks(&timer, &PeriodicTimer::Tick);
    service.DeliverTick(timer.Id() + 1000);
    service.DeliverTick(0);
    EXPECT_EQ(ticks.count(), 0);
    service.DeliverTick(timer.Id());
    EXPECT_EQ(ticks.count(), 1);
}

TEST_F(TimerServiceTest, AnUnknownIdentifierCannotBeResetOrStopped) {
    PeriodicTimer timer(service);
    timer.SetInterval(60000);
    timer.SetEnabled(true);
    const int running = service.RunningCount();
    EXPECT_FALSE(service.Restart(0, 10));
    EXPECT_FALSE(service.Restart(timer.Id() + 1000, 10));
    service.Stop(0);
    service.Stop(timer.Id() + 1000);
    EXPECT_EQ(service.RunningCount(), running);
    EXPECT_TRUE(service.Restart(timer.Id(), 60000)) << "the real timer still runs";
}

TEST(TimerServiceLifetimeTest, DestroyingTheServiceStopsTheTimersItStillRuns) {
    const int active = ActiveApplicationTimers();
    auto service = std::make_unique<TimerService>();
    ASSERT_NE(service->Start(1), 0);
    ASSERT_NE(service->Start(60000), 0);
    EXPECT_EQ(ActiveApplicationTimers(), active + 2);
    service.reset();
    EXPECT_EQ(ActiveApplicationTimers(), active);
}

TEST_F(TimerServiceTest, TimersOfAnotherServiceAreNotReachedThroughThisOne) {
    TimerService other;
    PeriodicTimer mine(service);
    PeriodicTimer theirs(other);
    mine.SetEnabled(true);
    theirs.SetEnabled(true);
    // Each service numbers its own timers, so both may well carry the same identifier.
    EXPECT_EQ(mine.Id(), theirs.Id());
    QSignalSpy mineTicks(&mine, &PeriodicTimer::Tick);
    QSignalSpy theirTicks(&theirs, &PeriodicTimer::Tick);
    service.DeliverTick(mine.Id());
    EXPECT_EQ(mineTicks.count(), 1);
    EXPECT_EQ(theirTicks.count(), 0);
    EXPECT_EQ(service.RunningCount(), 1);
    EXPECT_EQ(other.RunningCount(), 1);
}

} // namespace
