#pragma once

#include "platform/runtime/Loop.h"

#include <atomic>
#include <string>

namespace fc::test {

/// Moves only when told to. A server on another thread may read it.
class ManualClock final : public Clock {
public:
    /// Noon on 15 January 2025, UTC.
    static constexpr double defaultStart = 1736942400000;

    double wallTime() const override { return start_ + runTime_; }
    double runTime() const override { return runTime_; }

    void setRunTime(double runTime) { runTime_ = runTime; }
    /// As when the user sets the date: no timer notices.
    void setWallTime(double wallTime) { start_ = wallTime - runTime_; }

private:
    std::atomic<double> start_ = defaultStart;
    std::atomic<double> runTime_ = 0;
};

/// The current loop of a test, on a manual clock and with a fixed random sequence. Fixtures derive from it or hold one,
/// and can be the owner of their callbacks. An uncaught exception that the test does not take fails it.
class TestLoop : public Lifetime {
public:
    TestLoop();
    ~TestLoop();

    ManualClock clock;
    Loop loop{clock};
    std::vector<std::exception_ptr> uncaught;

    /// Whether the clock stands still while requests and background work are outstanding, so that they take no time.
    /// A test of time-outs turns it off.
    bool waitsForAnswers = true;

    /// Runs all that needs no time to pass.
    void settle();
    /// Moves the clock forward, stopping at every deadline on the way.
    void advance(double milliseconds);
    /// Moves the clock at once, as when the machine wakes from sleep: every timer that is due fires once.
    void jump(double milliseconds);
    /// Advances until the condition holds, and gives whether it came to hold within the limit.
    bool advanceUntil(const std::function<bool()>& condition, double limit = 60000);
    /// As advanceUntil(), with the clock standing still while answers are on their way, but it stops as soon as the
    /// condition holds though an answer is still awaited: for a request that a proxy holds, which settle() would wait
    /// for without end. Unlike turning `waitsForAnswers` off, no other answer on its way is left to time out meanwhile.
    bool advanceUntilHeld(const std::function<bool()>& condition, double limit = 60000);
    /// Turns the loop with the clock standing still until another thread has made the condition hold.
    bool waitUntil(const std::function<bool()>& condition);
};

} // namespace fc::test
