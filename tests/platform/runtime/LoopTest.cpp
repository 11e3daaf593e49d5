/*
 * Checks when and in what order Loop runs timers, ticks, queued calls and the answers of
 * background work. Most tests move the time by hand with advance and jump, and let callbacks add
 * letters to calls, so that one string shows what ran and in which order. The last test uses the
 * system clock and really sleeps.
 */
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

struct LoopTest : testing::Test, TestLoop {
    std::string calls;
    // The task keeps a pointer to the fixture, so it must not run after the test has ended.
    Loop::Task note(char mark)
    {
        return [this, mark] { calls += mark; };
    }
};

TEST_F(LoopTest, TimersFireByDeadlineThenInOrderOfArming)
{
    loop.after(this, 20, note('c'));
    loop.after(this, 10, note('a'));
    loop.after(this, 10, note('b'));
    // A negative delay is due at once and comes before the others, but it still waits for the
    // loop: nothing has run at the next check.
    loop.after(this, -5, note('0'));
    EXPECT_EQ(calls, "");
    advance(19);
    EXPECT_EQ(calls, "0ab");
    advance(1);
    EXPECT_EQ(calls, "0abc");
    EXPECT_FALSE(loop.nextDeadline());
}

TEST_F(LoopTest, ARepeatingTimerKeepsItsRhythmAndDoesNotCatchUp)
{
    Subscription timer = loop.every(this, 1000, note('t'));
    // The beat due at 1000 fires late, at 1300, and the next one still comes at 2000, not at 2300.
    jump(1300);
    advance(700);
    EXPECT_EQ(calls, "tt");
    // A whole day skips 86400 beats, yet only one call is made.
    jump(24 * 3600 * 1000);
    EXPECT_EQ(calls, "ttt");
    // Assigning the new subscription drops the old one and so stops the repeating timer; otherwise
    // the 9000 that follow would add more beats.
    timer = loop.after(this, 5000, note('x'));
    advance(9000);
    EXPECT_EQ(calls, "tttx");
}

TEST_F(LoopTest, TheNextTickComesAfterTheWholeCallbackQueue)
{
    loop.nextTick(this, [this] {
        loop.nextTick(this, note('t'));
        // The tick is asked for first, but q, queued from within a queued call, still runs before
        // it.
        loop.enqueue([this] { loop.enqueue(note('q')); });
    });
    settle();
    EXPECT_EQ(calls, "qt");
}

TEST_F(LoopTest, CallbacksOfAnOwnerThatIsGoneAreDropped)
{
    auto owner = std::make_unique<Lifetime>();
    Signal<int> signal;
    signal.add(owner.get(), note('s'));
    loop.after(owner.get(), 10, note('t'));
    loop.inBackground(
        owner.get(), [] {}, note('w'));
    loop.inBackground(
        this, [] {}, note('k'));
    const Callback<> callback(owner.get(), note('c'));
    // Every task except k belongs to this owner and was registered while it lived, so the owner
    // has to be checked when a call is due.
    owner.reset();

    signal.dispatch(1);
    callback();
    advance(20);
    EXPECT_EQ(calls, "k");
}

TEST_F(LoopTest, AnEscapedExceptionIsReportedAndTheLoopGoesOn)
{
    loop.nextTick(this, [] { throw std::runtime_error("timer"); });
    // Work that throws has no answer to deliver, so w is never noted.
    loop.inBackground(
        this, [] { throw std::runtime_error("worker"); }, note('w'));
    loop.nextTick(this, note('a'));
    settle();
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(std::exchange(uncaught, {}).size(), 2U);
}

TEST_F(LoopTest, AnObjectCanRemoveItselfInsideItsOwnHandler)
{
    struct Dialog : Lifetime {
        Signal<> clicked;
        std::string title = "long enough to live on the heap";
    };
    auto dialog = std::make_shared<Dialog>();
    const std::weak_ptr<Dialog> watch = dialog;
    dialog->clicked.add(dialog.get(), [&, self = dialog.get()] {
        // The handler runs inside a signal that the dialog owns, so destroying the dialog here
        // would free the code's own captures. The move leaves the outer pointer empty, which is
        // why the next line goes through self.
        loop.releaseLater(std::move(dialog));
        calls = self->title;
    });
    loop.nextTick(this, [&] { dialog->clicked.dispatch(); });
    loop.turn();
    EXPECT_EQ(calls, "long enough to live on the heap");
    EXPECT_TRUE(watch.expired());
}

TEST_F(LoopTest, ASignalSurvivesWhatItsListenersDo)
{
    auto signal = std::make_unique<Signal<>>();
    Subscription second;
    // In the first dispatch 1 runs, 2 is cancelled before its turn, 3 runs, and n, added
    // meanwhile, waits. The second runs 3 and n, as the first listener was for once only: 133n.
    signal->addOnce(this, [&] {
        calls += '1';
        second.cancel();
        signal->add(this, note('n'));
    });
    second = signal->add(this, note('2'));
    signal->add(this, note('3'));
    signal->dispatch();
    signal->dispatch();
    EXPECT_EQ(calls, "133n");

    signal->removeAll();
    // Destroys the signal in the middle of its own dispatch, which must then stop before x.
    signal->add(this, [&] { signal.reset(); });
    signal->add(this, note('x'));
    signal->dispatch();
    EXPECT_EQ(calls, "133n");
}

TEST(ClosingLoopTest, AnswersOnTheirWayAreAwaitedForAWhileAndNoLonger)
{
    ManualClock clock;
    Loop loop(clock);
    struct Napping : Loop::Sleeper {
        ManualClock& clock;
        explicit Napping(ManualClock& clock) : clock(clock) {}
        // Sleeping only moves the manual clock, so waiting out the limit takes no real time.
        void sleep(double milliseconds) override { clock.setRunTime(clock.runTime() + milliseconds); }
        void wake() override {}
    } napping{clock};
    loop.setSleeper(&napping);

    // Each answer lets the next request go in the same turn, as a queue of them does.
    struct Transfers : Loop::Source {
        int requests = 0;
        int turnsEach = 0;
        int turns = 0;
        void poll() override
        {
            // The first condition also guards the remainder: with no requests turnsEach is 0, and
            // dividing by it must not happen.
            if (requests > 0 && ++turns % turnsEach == 0)
                --requests;
        }
        bool busy() const override { return requests > 0; }
    } transfers;
    loop.addSource(transfers);

    // Two answers that take five turns each; one that never comes; none awaited.
    for (const auto& [requests, turnsEach, turns, waited] :
         {std::tuple{2, 5, 10, 9.0}, {1, 1000000, 5001, 5000.0}, {0, 1, 0, 0.0}}) {
        transfers.requests = requests;
        transfers.turnsEach = turnsEach;
        transfers.turns = 0;
        const double start = clock.runTime();
        loop.finishAnswers(5000);
        // There is one poll more than milliseconds waited, as no sleep follows the last: 10 and 9
        // for two answers of five turns, 5001 and 5000 at the limit.
        EXPECT_EQ(transfers.turns, turns) << requests;
        EXPECT_EQ(clock.runTime() - start, waited) << requests;
    }
    // The source is declared after the loop and so destroyed before it; the loop must not keep a
    // reference to it.
    loop.removeSource(transfers);
}

TEST_F(LoopTest, ASessionClockKeepsTheDateItWasMadeAt)
{
    const SessionClock server(clock);
    const double start = server.wallTime();
    // Setting the system date a day ahead must not reach the session clock, which moves on only
    // with the run time, here by 500.
    clock.setWallTime(clock.wallTime() + 24 * 3600000);
    advance(500);
    EXPECT_EQ(server.wallTime(), start + 500);
    EXPECT_EQ(server.runTime(), clock.runTime());
}

TEST(RunningLoopTest, SleepsUntilAWorkerOrATimerWakesIt)
{
    const SystemClock clock;
    Loop loop(clock);
    int answer = 0;
    // The loop has to wake twice, for the worker's answer and for the timer that this arms. If
    // either were missed, run would not return.
    loop.inBackground(
        Owner::forever(), [&] { answer = 42; }, [&] { loop.after(Owner::forever(), 1, [&] { loop.quit(); }); });
    loop.run();
    EXPECT_EQ(answer, 42);
}

} // namespace
} // namespace fc::test
