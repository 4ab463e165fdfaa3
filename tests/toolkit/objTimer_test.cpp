/*
 * Tests objTimer together with modTimer's registry that all timers share. Enabling a timer gives
 * it a nonzero identifier, starts one running timer and lists the object in modTimer::TimerList
 * under that identifier. Disabling it removes that entry. modTimer::TimerProc passes a tick for an
 * identifier to the listed object's Timer signal. Because the list and RunningTimerCount are
 * shared by every timer in the process, tests compare counts taken before and after instead of
 * absolute values.
 */
#include "SortedList.h"
#include "modTimer.h"
#include "objTimer.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

bool Listed(const objTimer& timer) {
    // FindItem sets index only when the identifier is found, and the && keeps index unread
    // otherwise; the entry must then equal this timer's own address cast to the list's item type,
    // so an entry for another object under the same identifier does not count.
    std::int32_t index = 0;
    return modTimer::TimerList().FindItem(timer.TimerID(), index) &&
           modTimer::TimerList().ItemByIndex(index) ==
               reinterpret_cast<SortedList::ItemType>(&timer);
}

TEST(objTimer, StartsDisabledWithIntervalOne) {
    objTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1);
}

TEST(objTimer, TicksWhileEnabledAndIsListedUnderItsIdentifier) {
    objTimer timer;
    timer.SetInterval(5);
    timer.SetEnabled(true);
    ASSERT_TRUE(timer.Enabled());
    EXPECT_NE(timer.TimerID(), 0);
    EXPECT_TRUE(Listed(timer));
    QSignalSpy ticks(&timer, &objTimer::Timer);
    // Two successive waits each need a fresh tick, so at least two ticks arrive at a 5 ms period.
    ASSERT_TRUE(ticks.wait(2000));
    ASSERT_TRUE(ticks.wait(2000));
    EXPECT_GE(ticks.count(), 2);

    const int before = modTimer::TimerList().Count();
    timer.SetEnabled(false);
    EXPECT_EQ(modTimer::TimerList().Count(), before - 1);
    ticks.clear();
    // A live timer of its own shows the loop ran long enough for a stray tick to have arrived.
    objTimer witness;
    witness.SetInterval(20);
    witness.SetEnabled(true);
    QSignalSpy witnessTicks(&witness, &objTimer::Timer);
    ASSERT_TRUE(witnessTicks.wait(2000));
    EXPECT_EQ(ticks.count(), 0);
}

TEST(objTimer, EnablingTwiceStartsOneTimer) {
    const int running = modTimer::RunningTimerCount();
    objTimer timer;
    timer.SetEnabled(true);
    const std::int32_t id = timer.TimerID();
    timer.SetEnabled(true);
    // A second enable of a running timer keeps the identifier and adds no running timer.
    EXPECT_EQ(timer.TimerID(), id);
    EXPECT_EQ(modTimer::RunningTimerCount(), running + 1);
}

TEST(objTimer, ChangingTheIntervalKeepsTheIdentifierAndTheTimerRunning) {
    objTimer timer;
    timer.SetInterval(60000);
    timer.SetEnabled(true);
    const std::int32_t id = timer.TimerID();
    const int running = modTimer::RunningTimerCount();
    // Shortening the period re-arms the existing timer in place: same identifier, same running
    // count, still listed.
    timer.SetInterval(5);
    EXPECT_EQ(timer.TimerID(), id);
    EXPECT_EQ(modTimer::RunningTimerCount(), running);
    EXPECT_TRUE(Listed(timer));
    // At a minute's period no tick would come; the new period is in force.
    QSignalSpy ticks(&timer, &objTimer::Timer);
    EXPECT_TRUE(ticks.wait(2000));
}

// Setting the period a running timer already has must not re-arm it: a timer whose period is set
// again and again, more often than it ticks, still ticks.
TEST(objTimer, SettingTheSameIntervalDoesNotRestartTheCountdown) {
    objTimer timer;
    timer.SetInterval(200);
    timer.SetEnabled(true);
    QSignalSpy ticks(&timer, &objTimer::Timer);
    objTimer again;
    again.SetInterval(20);
    int settings = 0;
    // Each 20 ms tick of `again` sets the already current 200 ms period on `timer`. If that
    // re-armed the countdown, `timer` would never reach a tick.
    QObject::connect(&again, &objTimer::Timer, [&] {
        ++settings;
        timer.SetInterval(200);
    });
    again.SetEnabled(true);
    QSignalSpy settingTicks(&again, &objTimer::Timer);
    // 30 settings 20 ms apart span at least three of the timer's periods.
    while (settings < 30) {
        ASSERT_TRUE(settingTicks.wait(2000));
    }
    EXPECT_GE(ticks.count(), 1);
}

TEST(objTimer, EachRunningTimerHasItsOwnIdentifier) {
    objTimer first;
    objTimer second;
    first.SetEnabled(true);
    second.SetEnabled(true);
    EXPECT_NE(first.TimerID(), second.TimerID());
    first.SetEnabled(false);
    // Disabling then enabling gives a fresh nonzero identifier that still differs from the other
    // running timer's.
    first.SetEnabled(true);
    EXPECT_NE(first.TimerID(), 0);
    EXPECT_NE(first.TimerID(), second.TimerID());
    // Both are listed under their identifiers, and a tick reaches the right one.
    EXPECT_TRUE(Listed(first));
    EXPECT_TRUE(Listed(second));
    QSignalSpy firstTicks(&first, &objTimer::Timer);
    QSignalSpy secondTicks(&second, &objTimer::Timer);
    // Calling TimerProc directly delivers one tick at once, without waiting for the event loop,
    // and only the timer listed under that identifier emits.
    modTimer::TimerProc(first.TimerID());
    EXPECT_EQ(firstTicks.count(), 1);
    EXPECT_EQ(secondTicks.count(), 0);
}

TEST(objTimer, AHandlerMayDestroyItsOwnTimer) {
    const int listed = modTimer::TimerList().Count();
    const int running = modTimer::RunningTimerCount();
    auto owned = std::make_unique<objTimer>();
    objTimer* timer = owned.get();
    int ticks = 0;
    // The handler destroys the very timer whose signal is running. Exactly one tick and the counts
    // below show that it left both the list and the running count.
    QObject::connect(timer, &objTimer::Timer, [&] {
        ++ticks;
        owned.reset();
    });
    timer->SetInterval(1);
    timer->SetEnabled(true);

    objTimer witness;
    witness.SetInterval(30);
    witness.SetEnabled(true);
    QSignalSpy witnessTicks(&witness, &objTimer::Timer);
    ASSERT_TRUE(witnessTicks.wait(2000));
    ASSERT_TRUE(witnessTicks.wait(2000));
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(modTimer::TimerList().Count(), listed + 1); // only the witness
    EXPECT_EQ(modTimer::RunningTimerCount(), running + 1);
}

TEST(modTimer, IgnoresATickForAnUnknownIdentifier) {
    objTimer timer;
    timer.SetEnabled(true);
    QSignalSpy ticks(&timer, &objTimer::Timer);
    // An identifier 1000 past a live one and 0 are taken as unused, and TimerProc must drop ticks
    // for them silently.
    modTimer::TimerProc(timer.TimerID() + 1000);
    modTimer::TimerProc(0);
    EXPECT_EQ(ticks.count(), 0);
    modTimer::TimerProc(timer.TimerID());
    EXPECT_EQ(ticks.count(), 1);
}

TEST(modTimer, AnUnknownIdentifierCannotBeResetOrStopped) {
    objTimer timer;
    timer.SetInterval(60000);
    timer.SetEnabled(true);
    const int running = modTimer::RunningTimerCount();
    // ResetTimer takes the period then the identifier and returns false for an unknown identifier;
    // StopTimer on one must leave the running count unchanged.
    EXPECT_FALSE(modTimer::ResetTimer(10, 0));
    EXPECT_FALSE(modTimer::ResetTimer(10, timer.TimerID() + 1000));
    modTimer::StopTimer(0);
    modTimer::StopTimer(timer.TimerID() + 1000);
    EXPECT_EQ(modTimer::RunningTimerCount(), running);
    EXPECT_TRUE(modTimer::ResetTimer(60000, timer.TimerID())) << "the real timer still runs";
}

} // namespace
