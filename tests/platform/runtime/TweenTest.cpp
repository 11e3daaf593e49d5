/*
 * Checks tweens, delayed calls and timelines by moving a simulated loop and reading a plain target
 * between the steps. The loop advances in milliseconds, while durations, delays and a private
 * clock count seconds. The fixture's shared options count completions, and some tests alter them
 * before use; GoogleTest builds a new fixture for each test, so that does not spread.
 */
#include "platform/runtime/tween/Timeline.h"
#include "platform/runtime/tween/TweenClock.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

struct Dot : Lifetime {
    Point at;
    double x() const { return at.x; }
    double y() const { return at.y; }
    void setX(double x) { at.x = x; }
    void setY(double y) { at.y = y; }
};

struct TweenTest : testing::Test, TestLoop {
    Dot dot;
    int completions = 0;
    TweenOptions linear{.ease = Ease::linear, .onComplete = {this, [this] { ++completions; }}};
};

TEST_F(TweenTest, TakesItsStartValuesAfterTheDelayAndEndsOnItsDeadline)
{
    Tween::to(2, prop::x(dot, 110), {.delay = 1, .onComplete = linear.onComplete});
    advance(500);
    dot.at.x = 10;
    advance(1500);
    // One second into the two, counted from x = 10, which was set during the delay. The default
    // ease is at 0.75 by half time: 10 + 0.75 * 100 = 85.
    EXPECT_DOUBLE_EQ(dot.x(), 85);
    advance(999);
    EXPECT_EQ(completions, 0);
    advance(1);
    EXPECT_EQ(dot.x(), 110);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NoDurationAppliesAtOnceButADelayedCallWaits)
{
    Tween::to(0, prop::x(dot, 5), linear);
    EXPECT_EQ(dot.x(), 5);
    Tween::delayedCall(this, 0, [this] { completions += 10; });
    Tween::delayedCall(this, 9, [this] { completions += 100; });
    EXPECT_EQ(completions, 1);
    settle();
    // Settling runs the call with no delay without moving the clock, so only the one due at 9 s is
    // left.
    EXPECT_EQ(loop.nextDeadline(), 9000);
    loop.tweens().killAll();
    advance(10000);
    EXPECT_EQ(completions, 11);
}

TEST_F(TweenTest, RepeatsBackAndForthPausesAndRestarts)
{
    linear.repeat = 1;
    linear.yoyo = linear.paused = true;
    const auto tween = Tween::to(1, prop::x(dot, 100), linear);
    advance(700);
    EXPECT_EQ(dot.x(), 0);
    tween->resume();
    advance(1250);
    // 1.25 s of running time is a quarter into the way back: 100 - 25. The 0.7 s spent paused do
    // not count.
    EXPECT_NEAR(dot.x(), 75, 1e-9);
    tween->pause();
    advance(5000);
    tween->resume();
    advance(750);
    EXPECT_EQ(dot.x(), 0);
    EXPECT_EQ(completions, 1);

    tween->restart();
    advance(500);
    EXPECT_NEAR(dot.x(), 50, 1e-9);
}

TEST_F(TweenTest, JumpingCompletesKillingDoesNotAndAKilledPropertyStillDoes)
{
    Tween::to(1, prop::x(dot, 100), linear)->jumpToEnd();
    EXPECT_EQ(dot.x(), 100);
    EXPECT_EQ(completions, 1);

    Tween::to(1, prop::x(dot, 0), linear);
    Tween::killTweensOf(dot);
    Tween::to(1, prop::position(dot, 0, 50), linear);
    Tween::to(1, prop::x(dot, 7), linear);
    // Takes x out of both running tweens. The first still moves y to 50, the second has nothing
    // left to move, and both complete on time.
    Tween::killTweensOf(dot, "x");
    advance(1000);
    EXPECT_EQ(dot.at, (Point{100, 50}));
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, CompletesWithoutItsTargetUnlessItIsEndless)
{
    auto gone = std::make_unique<Dot>();
    Tween::to(1, prop::x(*gone, 100), linear);
    Tween::to(1, prop::y(*gone, 100), {.repeat = TweenOptions::endless});
    gone.reset();
    advance(1000);
    EXPECT_EQ(completions, 1);
    // The endless tween must go with its target, or it would keep the loop awake for good.
    EXPECT_FALSE(loop.nextDeadline());
}

TEST_F(TweenTest, ANewEndValueIsReachedWithoutAJump)
{
    const auto tween = Tween::to(1, prop::x(dot, 100), linear);
    advance(500);
    tween->setEndValue("x", 250);
    advance(250);
    // Half of the remaining time covers half of the remaining way: 50 + (250 - 50) / 2. Blending
    // from the old start would give 187.5.
    EXPECT_NEAR(dot.x(), 150, 1e-9);
    EXPECT_EQ(tween->endValue("x"), 250);
}

TEST_F(TweenTest, ColoursAndPathsOnAPrivateClock)
{
    TweenClock matchTime;
    linear.clock = &matchTime;
    Dot other;
    unsigned color = 0xFF0000;
    Tween::to(2,
              {prop::bezier(dot, {{100, 0}, {100, 100}}), prop::through(other, {{30, 70}, {100, 100}}),
               prop::color(
                   dot, "color", [&] { return color; }, [&](unsigned next) { color = next; }, 0x0000FF)},
              linear);
    advance(5000);
    EXPECT_EQ(dot.at, Point{});
    matchTime.advance(1);
    // Halfway on the curve from (0, 0) with control point (100, 0): x = 0.5 * 100 + 0.25 * 100, y
    // = 0.25 * 100.
    EXPECT_EQ(dot.at, (Point{75, 25}));
    EXPECT_EQ(other.at, (Point{30, 70}));
    EXPECT_EQ(color, 0x800080U);
}

TEST_F(TweenTest, TimelinesNestAndOverlap)
{
    const auto inner = Timeline::make();
    inner->set(prop::y(dot, 10)).to(1, prop::y(dot, 20), {.ease = Ease::linear});
    const auto outer = Timeline::make(linear);
    // The offset of -0.5 starts the inner timeline at 0.5 s, so it ends at 1.5 s, where the call
    // follows.
    outer->to(1, prop::x(dot, 100), {.ease = Ease::linear}).add(inner, -0.5).call(this, [this] { dot.at.x = -1; });
    EXPECT_EQ(outer->duration(), 1.5);

    advance(250);
    EXPECT_EQ(dot.at, (Point{25, 0}));
    advance(750);
    // The inner timeline is half done: y runs from the 10 it was set to towards 20.
    EXPECT_EQ(dot.at, (Point{100, 15}));
    advance(500);
    EXPECT_EQ(dot.at, (Point{-1, 20}));
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace fc::test
