#include "PeriodicTimer.h"
#include "SortedList.h"
#include "TimerService.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

bool Listed(const PeriodicTimer& timer) {
    std::int32_t index = 0;
    return TimerService::Subscribers().FindItem(timer.Id(), index) &&
           TimerService::Subscribers().ItemByIndex(index) ==
               reinterpret_cast<SortedList::ItemType>(&timer);
}

TEST(PeriodicTimerTest, StartsDisabledWithIntervalOne) {
    PeriodicTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1);
}

TEST(PeriodicTimerTest, TicksWhileEnabledAndIsListedUnderItsIdentifier) {
    PeriodicTimer timer;
    timer.SetInterval(5);
    timer.SetEnabled(true);
    ASSERT_TRUE(timer.Enabled());
    EXPECT_NE(timer.Id(), 0);
    EXPECT_TRUE(Listed(timer));
    QSignalSpy ticks(&timer, &PeriodicTimer::Tick);
    ASSERT_TRUE(ticks.wait(2000));
    ASSERT_TRUE(ticks.wait(2000));
    EXPECT_GE(ticks.count(), 2);

    const int before = TimerService::Subscribers().Count();
    timer.SetEnabled(false);
    EXPECT_EQ(TimerService::Subscribers().Count(), before - 1);
    ticks.clear();
    // A live timer of its own shows the loop ran long enough for a stray tick to have arrived.
    PeriodicTimer witness;
    witness.SetInterval(20);
    witness.SetEnabled(true);
    QSignalSpy witnessTicks(&witness, &PeriodicTimer::Tick);
    ASSERT_TRUE(witnessTicks.wait(2000));
    EXPECT_EQ(ticks.count(), 0);
}

TEST(PeriodicTimerTest, EnablingTwiceStartsOneTimer) {
    const int running = TimerService::RunningCount();
    PeriodicTimer timer;
    timer.SetEnabled(true);
    const int id = timer.Id();
    timer.SetEnabled(true);
    EXPECT_EQ(timer.Id(), id);
    EXPECT_EQ(TimerService::RunningCount(), running + 1);
}

TEST(PeriodicTimerTest, ChangingTheIntervalKeepsTheIdentifierAndTheTimerRunning) {
    PeriodicTimer timer;
    timer.SetInterval(60000);
    timer.SetEnabled(true);
    const int id = timer.Id();
    const int running = TimerService::RunningCount();
    timer.SetInterval(5);
    EXPECT_EQ(timer.Id(), id);
    EXPECT_EQ(TimerService::RunningCount(), running);
    EXPECT_TRUE(Listed(timer));
    // At a minute's period no tick would come; the new period is in force.
    QSignalSpy ticks(&timer, &PeriodicTimer::Tick);
    EXPECT_TRUE(ticks.wait(2000));
}

// Setting the period a running timer already has must not re-arm it: a timer whose period is set
// again and again, more often than it ticks, still ticks.
TEST(PeriodicTimerTest, SettingTheSameIntervalDoesNotRestartTheCountdown) {
    PeriodicTimer timer;
    timer.SetInterval(200);
    timer.SetEnabled(true);
    QSignalSpy ticks(&timer, &PeriodicTimer::Tick);
    PeriodicTimer again;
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

TEST(PeriodicTimerTest, EachRunningTimerHasItsOwnIdentifier) {
    PeriodicTimer first;
    PeriodicTimer second;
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
    TimerService::DeliverTick(first.Id());
    EXPECT_EQ(firstTicks.count(), 1);
    EXPECT_EQ(secondTicks.count(), 0);
}

TEST(PeriodicTimerTest, AHandlerMayDestroyItsOwnTimer) {
    const int listed = TimerService::Subscribers().Count();
    const int running = TimerService::RunningCount();
    auto owned = std::make_unique<PeriodicTimer>();
    PeriodicTimer* timer = owned.get();
    int ticks = 0;
    QObject::connect(timer, &PeriodicTimer::Tick, [&] {
        ++ticks;
        owned.reset();
    });
    timer->SetInterval(1);
    timer->SetEnabled(true);

    PeriodicTimer witness;
    witness.SetInterval(30);
    witness.SetEnabled(true);
    QSignalSpy witnessTicks(&witness, &PeriodicTimer::Tick);
    ASSERT_TRUE(witnessTicks.wait(2000));
    ASSERT_TRUE(witnessTicks.wait(2000));
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(TimerService::Subscribers().Count(), listed + 1); // only the witness
    EXPECT_EQ(TimerService::RunningCount(), running + 1);
}

TEST(TimerServiceTest, IgnoresATickForAnUnknownIdentifier) {
    PeriodicTimer timer;
    timer.SetEnabled(true);
    QSignalSpy ticks(&timer, &PeriodicTimer::Tick);
    TimerService::DeliverTick(timer.Id() + 1000);
    TimerService::DeliverTick(0);
    EXPECT_EQ(ticks.count(), 0);
    TimerService::DeliverTick(timer.Id());
    EXPECT_EQ(ticks.count(), 1);
}

TEST(TimerServiceTest, AnUnknownIdentifierCannotBeResetOrStopped) {
    PeriodicTimer timer;
    timer.SetInterval(60000);
    timer.SetEnabled(true);
    const int running = TimerService::RunningCount();
    EXPECT_FALSE(TimerService::Restart(0, 10));
    EXPECT_FALSE(TimerService::Restart(timer.Id() + 1000, 10));
    TimerService::Stop(0);
    TimerService::Stop(timer.Id() + 1000);
    EXPECT_EQ(TimerService::RunningCount(), running);
    EXPECT_TRUE(TimerService::Restart(timer.Id(), 60000)) << "the real timer still runs";
}

} // namespace
