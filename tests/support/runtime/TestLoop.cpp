/*
 * Drives the loop on a clock that moves only when told: settle() turns it until nothing is due,
 * and advanceUntil() alternates that with moving the clock to the next deadline. Only waitUntil()
 * looks at real time, to give up on a hung test.
 */
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace fc::test {

TestLoop::TestLoop()
{
    // The engine's default seed gives each test the same sequence, and dividing by 2^32 keeps the
    // numbers from 0 to just below 1.
    loop.setRandom([engine = std::mt19937()]() mutable { return static_cast<double>(engine()) / 4294967296.0; });
    loop.signalUncaught.add(this, [this](const std::exception_ptr& thrown) { uncaught.push_back(thrown); });
}

TestLoop::~TestLoop()
{
    // A test that expects an exception takes it out of `uncaught` before this.
    for (const auto& thrown : uncaught) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& exception) {
            ADD_FAILURE() << "Uncaught exception: " << exception.what();
        } catch (...) {
            ADD_FAILURE() << "Uncaught error";
        }
    }
}

bool TestLoop::waitUntil(const std::function<bool()>& condition)
{
    // Only a hung test gets this far, whatever the load on the machine.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (loop.turn(); !condition(); loop.turn()) {
        if (std::chrono::steady_clock::now() > patience)
            return false;
        // While work is outstanding, a short sleep leaves the processor to the threads that do it.
        if (loop.busy())
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

void TestLoop::settle()
{
    const auto idle = [this] {
        const bool awaited = waitsForAnswers && loop.busy();
        const auto deadline = loop.nextDeadline();
        return !awaited && !(deadline && *deadline <= clock.runTime());
    };
    if (!waitUntil(idle))
        throw std::runtime_error("The loop never comes to rest");
}

bool TestLoop::advanceUntil(const std::function<bool()>& condition, double limit)
{
    const double end = clock.runTime() + limit;
    for (settle(); !condition(); settle()) {
        if (clock.runTime() >= end)
            return false;
        // From 0 with a limit of 1000 and deadlines at 300 and 5000, the clock goes to 300, then
        // to 1000. The lower bound keeps an overdue deadline from turning it back.
        clock.setRunTime(std::clamp(loop.nextDeadline().value_or(end), clock.runTime(), end));
    }
    return true;
}

bool TestLoop::advanceUntilHeld(const std::function<bool()>& condition, double limit)
{
    const double end = clock.runTime() + limit;
    const auto restsOrHolds = [&] {
        const auto deadline = loop.nextDeadline();
        // Outstanding work counts here whatever `waitsForAnswers` says, and only the condition can
        // end the wait before it is done.
        return condition() || (!loop.busy() && !(deadline && *deadline <= clock.runTime()));
    };
    for (;;) {
        if (!waitUntil(restsOrHolds))
            throw std::runtime_error("The loop never comes to rest");
        if (condition())
            return true;
        if (clock.runTime() >= end)
            return false;
        clock.setRunTime(std::clamp(loop.nextDeadline().value_or(end), clock.runTime(), end));
    }
}

void TestLoop::advance(double milliseconds)
{
    // A condition that never holds makes the clock run to the limit.
    advanceUntil([] { return false; }, milliseconds);
}

void TestLoop::jump(double milliseconds)
{
    // Passes over the deadlines on the way in one step, where advance() stops at each.
    clock.setRunTime(clock.runTime() + milliseconds);
    settle();
}

} // namespace fc::test
