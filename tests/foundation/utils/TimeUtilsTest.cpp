/*
 * Checks the game's clock, local dates, countdowns, number tweens and the frame rate watcher under
 * a loop whose time is moved by hand. The tests set the wall time and the run time apart from each
 * other, so each reading shows which of the two it follows.
 */
#include "foundation/utils/TimeUtils.h"
#include "foundation/utils/FrameRateWatcher.h"
#include "foundation/utils/TimeListener.h"
#include "foundation/utils/TweenUtils.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

using TimeUtils::HOUR;

struct TimeUtilsTest : testing::Test, TestLoop {};

TEST_F(TimeUtilsTest, BothReadingsMoveWithTheRunTimeAloneWhateverDateIsSet)
{
    const double start = TimeUtils::now();
    EXPECT_EQ(TimeUtils::now2(), start);
    // The player sets the date on and back while the game runs.
    for (const double leap : {HOUR, -3 * HOUR, 24 * HOUR}) {
        clock.setWallTime(clock.wallTime() + leap);
        EXPECT_EQ(TimeUtils::now(), start) << leap;
        EXPECT_EQ(TimeUtils::now2(), start) << leap;
    }
    advance(500);
    EXPECT_EQ(TimeUtils::now(), start + 500);
    EXPECT_EQ(TimeUtils::now2(), start + 500);
    // The machine sleeps for an hour, which the run time counts.
    jump(HOUR);
    EXPECT_EQ(TimeUtils::now(), start + 500 + HOUR);
}

TEST_F(TimeUtilsTest, DatesAreLocalAndAShortDayIsStillADay)
{
    // Central European rules put the change to summer time on the last Sunday of March, which is
    // the day of the date below; its noon is 10:00 UTC.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const double noonAfterTheClocksWentForward = 1743328800000;
    clock.setWallTime(noonAfterTheClocksWentForward);
    // The second d stays a letter, as only the first one is replaced.
    EXPECT_EQ(TimeUtils::date(TimeUtils::now() + HOUR + 5, "d/n/y h:i.u A d"), "30/3/25 01:00.005 PM d");
    EXPECT_EQ(TimeUtils::getDeltaDays(TimeUtils::now() + 13 * HOUR), 1);
    // This day is 23 hours long, so its midnight is 11 hours before noon. Twelve hours back is
    // 23:00 on the day before, although less than 24 hours have passed.
    EXPECT_EQ(TimeUtils::getDeltaDays(TimeUtils::now() - 12 * HOUR), -1);
}

TEST_F(TimeUtilsTest, ACountdownCompletesJustAfterItsDateOrWhenCutShort)
{
    TimeListener countdown;
    int completions = 0;
    countdown.signalCompleted.add(this, [&] { ++completions; });
    countdown.setMilliseconds(0);
    countdown.setSeconds(5);
    const auto promise = countdown.promise();
    // Completion falls between 5029 and 5031 ms, a little after the date itself.
    advance(5029);
    EXPECT_EQ(completions, 0);
    advance(2);
    EXPECT_TRUE(promise.resolved());

    countdown.setSeconds(5);
    // Cutting a running countdown to 0 completes it at once, unlike the 0 set on the idle one
    // above. The dropped five seconds must not complete it again later.
    countdown.setSeconds(0);
    EXPECT_EQ(completions, 2);
    advance(10000);
    EXPECT_EQ(completions, 2);
}

TEST_F(TimeUtilsTest, ACountingNumberIsThrottledAndHooksKeepTheCallbackThatWasThere)
{
    std::vector<double> shown;
    const auto mark = [&](double value) { return Callback<>(this, [&shown, value] { shown.push_back(value); }); };
    const auto tween = TweenUtils::tweenNumber(
        *this, [&](double value) { shown.push_back(value); }, 10, 20, 1, {.onComplete = mark(-1)}, 0.6);
    TweenUtils::onComplete(tween, mark(-2));
    for (int i = 0; i < 4; ++i)
        jump(i == 0 ? 0 : 250);
    TweenUtils::completeTweensOf(*this);
    // Updates come at 0, 250, 500 and 750 ms, and the 0.6 s throttle lets only the last through:
    // 10 + 0.75 * 10 = 17.5. Completing shows the end value, then runs the added hook before the
    // callback that was there.
    EXPECT_EQ(shown, (std::vector<double>{17.5, 20, -2, -1}));
}

TEST_F(TimeUtilsTest, TheLowestFrameRateIsThatOfTheWorstWindow)
{
    Signal<double> frame;
    FrameRateWatcher watcher;
    watcher.start(frame);
    for (const int rate : {60, 60, 30, 1, 60, 60}) {
        watcher.paused = rate == 1;
        for (int i = 0; i < rate; ++i) {
            jump(1000.0 / rate);
            frame.dispatch(0);
        }
    }
    // The paused second is left out, so the worst two seconds hold 60 + 30 frames, 45 per second.
    // A window longer than the run gives the mean, 270 frames in 5 seconds = 54.
    EXPECT_NEAR(watcher.getLowestFPS(2), 45, 0.5);
    EXPECT_NEAR(watcher.getLowestFPS(100), 54, 1e-6);
}

} // namespace
} // namespace fc::test
