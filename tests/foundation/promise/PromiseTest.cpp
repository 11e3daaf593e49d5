/*
 * Tests the promise type and its combinators on a test loop: order of handlers, routing of
 * failures, cancellation, lifetime, progress and time. A settled outcome passes along a chain at
 * once, but handlers wait for the loop, so tests call turn, settle or advance before looking at
 * what a handler did. Most handlers are tied to the fixture as their owner and leave their marks
 * in calls, whose order is then compared.
 */
#include "foundation/promise/Combinators.h"
#include "foundation/promise/DelayTween.h"
#include "platform/runtime/tween/Tween.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

struct PromiseTest : testing::Test, TestLoop {
    std::string calls;
    // Makes a handler that appends one mark, so that calls shows which handlers ran and in what
    // order.
    auto note(char mark)
    {
        return [this, mark] { calls += mark; };
    }
};

TEST_F(PromiseTest, HandlersRunLaterAndOutcomesPassThroughDepthFirst)
{
    const Deferred<int> source;
    const auto passed = source.promise().otherwise(this, [] { return 0; });
    passed.then(this, note('a')).then(this, note('c'));
    source.promise().then(this, note('b'));
    source.resolve(7);
    // A promise settles once, so this late rejection changes nothing.
    source.reject("late");

    // The 7 has passed through the otherwise handler before the loop turns, while no mark has been
    // made yet. In the turn, a comes before b because passed was attached to the source first, and
    // c comes last because it waits for a's result.
    EXPECT_EQ(passed.value(), 7);
    EXPECT_EQ(calls, "");
    loop.turn();
    EXPECT_EQ(calls, "abc");
}

TEST_F(PromiseTest, FailuresSkipToTheirHandlerAndResultsAreAdopted)
{
    const Deferred<int> inner;
    // The thrown error skips thenReturn, runs always without being consumed, and becomes 5 in
    // otherwise. The last handler returns a promise, so the result stays open until inner resolves
    // and then is 5 * 2 = 10; the 0 given to inner is replaced by thenReturn.
    const auto result = resolvedWith(1)
                            .then(this,
                                  []() -> int {
                                      throw Err("no.money", Record{{"missing", 5}});
                                  })
                            .thenReturn(2)
                            .always(this, note('!'))
                            .otherwise(this, [](const Err& error) { return error.params()["missing"].toInt(); })
                            .then(this, [&](int missing) { return inner.promise().thenReturn(missing * 2); });
    settle();
    EXPECT_FALSE(result.completed());
    inner.resolve(0);
    settle();
    EXPECT_EQ(result.value(), 10);
    EXPECT_EQ(calls, "!");
}

TEST_F(PromiseTest, ResolvingWithItselfOrCancellingRejects)
{
    const Deferred<> circular;
    circular.resolve(circular.promise());
    EXPECT_EQ(circular.promise().reason().message, "A Promise cannot be resolved with itself.");

    const Deferred<> source;
    const auto derived = source.promise().then(this, note('x'));
    // Cancelling settles the source and what derives from it with the given reason, so the resolve
    // that follows has no effect.
    source.promise().cancel(Err::CANCELLED);
    source.resolve();
    EXPECT_TRUE(derived.reason().is(Err::CANCELLED));
    // Only the bare type is a silent failure.
    EXPECT_FALSE(Err::isIgnored(derived.reason()));
    EXPECT_TRUE(Err::isIgnored(Err::CANCELLED));
}

TEST_F(PromiseTest, AHandlerWhoseOwnerIsGoneStopsItsChain)
{
    // The handler is queued while its owner lives, but the owner is gone before the loop runs. The
    // chain then neither resolves nor rejects.
    auto owner = std::make_unique<Lifetime>();
    const auto chain = resolved().then(owner.get(), note('a')).after(this, note('b'));
    owner.reset();
    settle();
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(chain.completed());
}

TEST_F(PromiseTest, LongChainsSettleAndAreFreedWithoutRecursion)
{
    const auto captured = std::make_shared<int>();
    for (const std::string_view ending : {"resolve", "reject", "abandon"}) {
        const Deferred<> source;
        Promise<> last = source.promise();
        // A chain this long would exhaust the stack if settling or freeing it called itself for
        // each link.
        for (int i = 0; i < 100000; ++i)
            last = last.then(this, [captured] { ++*captured; });
        if (ending == "resolve")
            source.resolve();
        else if (ending == "reject")
            source.reject("x");
        settle();
        EXPECT_EQ(last.completed(), ending != "abandon");
    }
    // Only the resolved chain runs its handlers, once each; the rejected and the abandoned ones
    // add nothing. The single remaining reference shows that all three chains have let go of what
    // their handlers captured.
    EXPECT_EQ(*captured, 100000);
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(PromiseTest, ProgressReachesOneLevelAndEndsAtOne)
{
    const Deferred<> source;
    std::vector<double> seen;
    const auto derived = source.promise().onProgress(this, [&](double progress) { seen.push_back(progress); });
    source.progress(0.25);
    // The handler has seen 0.25, but the promise returned with it has no progress of its own.
    // Resolving adds the final 1.
    EXPECT_EQ(derived.currentProgress(), 0);
    source.resolve();
    EXPECT_EQ(seen, (std::vector{0.25, 1.0}));
}

TEST_F(PromiseTest, WaitsTimesOutAndFollowsTweens)
{
    // The value is ready at 300 ms, so a limit of 200 rejects and one of 400 does not. The tween's
    // 0.3 is in seconds, and its own onComplete runs before the promise's handler.
    const auto late = resolvedWith(1).wait(300);
    const auto impatient = late.timeout(200);
    const auto patient = late.timeout(400);
    const auto tweened = delayTween(Tween::to(0.3, {}, {.onComplete = {this, note('t')}})).then(this, note('p'));
    advance(400);
    EXPECT_EQ(impatient.reason().message, "Promise timed out.");
    EXPECT_EQ(patient.value(), 1);
    EXPECT_EQ(calls, "tp");
}

TEST_F(PromiseTest, OnlyDoneMakesAFailureUncaught)
{
    const Promise<> failed = rejectedWith("x");
    // Turns the failure into a success for those who wait on it.
    const auto silenced = failed.silent();
    settle();
    EXPECT_TRUE(silenced.resolved());
    EXPECT_TRUE(uncaught.empty());
    // Until done is called a failure nobody handles stays quiet. After it the next settle puts the
    // error in uncaught, and the exchange below empties that list again.
    failed.done();
    settle();
    EXPECT_EQ(Err::fromException(std::exchange(uncaught, {}).at(0)).message, "x");
}

TEST_F(PromiseTest, Combinators)
{
    // These settle in the order 3, 1, 2, at 10, 20 and 30 ms, so that list order and settling
    // order can be told apart.
    const std::vector<Promise<int>> numbers{resolvedWith(1).wait(20), resolvedWith(2).wait(30),
                                            resolvedWith(3).wait(10)};
    const std::vector<Promise<int>> mixed{rejectedWith("x"), numbers[1]};
    const auto everything = all(numbers);
    const auto keyed = all(std::map<std::string, Promise<int>>{{"a", numbers[0]}});
    // Takes the first two to settle, in that order, hence 3 and 1; all keeps the order of the
    // list.
    const auto firstTwo = some(numbers, 2);
    const auto mapped = mapAll(this, numbers, [](int value, std::size_t) { return resolvedWith(value * 10); });
    // Works in list order with the first value as the starting sum: 1, then 1 * 10 + 2 = 12, then
    // 12 * 10 + 3 = 123.
    const auto reduced = reduceAll(this, numbers, [](int sum, int value, std::size_t) { return sum * 10 + value; });
    const auto broken = all(mixed);
    // With one of the two already rejected, two successes are out of reach, whereas any still
    // succeeds with the 2.
    const auto tooFew = some(mixed, 2);
    const auto survivor = any(mixed);
    // An empty list can give no success, so any rejects it instead of waiting for ever.
    const auto nobody = any(std::vector<Promise<int>>{});
    advance(30);

    EXPECT_EQ(everything.value(), (std::vector{1, 2, 3}));
    EXPECT_EQ(keyed.value().at("a"), 1);
    EXPECT_EQ(firstTwo.value(), (std::vector{3, 1}));
    EXPECT_EQ(mapped.value(), (std::vector{10, 20, 30}));
    EXPECT_EQ(reduced.value(), 123);
    EXPECT_EQ(broken.reason().message, "x");
    EXPECT_EQ(tooFew.reason().message, "Too few Promises were resolved.");
    EXPECT_EQ(survivor.value(), 2);
    EXPECT_EQ(nobody.reason().message, "No Promises were resolved.");
}

} // namespace
} // namespace fc::test
