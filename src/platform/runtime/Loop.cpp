/*
 * Runs the callbacks of one thread, whose current loop is found through a thread-local pointer.
 * run() alternates turns with sleeps; a turn works through queue, posted tasks, sources, tweens
 * and timers in a fixed order, with guard() catching what they throw. Other threads come in
 * through post(), which fills a list under the mutex and wakes the sleeper. The rest of the state
 * is used without a lock and belongs to the loop's thread, so background work also reports back
 * through post().
 */
#include "platform/runtime/Loop.h"

#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/tween/TweenClock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <typeindex>
#include <utility>

namespace fc::inline runtime {

namespace {

constexpr double longestSleep = 60000;
// Sources are polled, so while one is busy no sleep in run() is longer than this.
constexpr double napWhileBusy = 1;

thread_local Loop* currentLoop = nullptr;

struct Timer : Registration {
    std::optional<double> period;
    Loop::Task task;
};

/// Timers with the same deadline fire in the order in which they were armed.
struct TimerKey {
    double deadline;
    unsigned long long serial;
    // Compares in the order of declaration, so the deadline must stay the first member.
    auto operator<=>(const TimerKey&) const = default;
};

// The flag remembers a wake() that comes before the sleep, which then returns at once; it also
// keeps a spurious wake-up from ending the wait early.
class ConditionSleeper final : public Loop::Sleeper {
public:
    void sleep(double milliseconds) override
    {
        std::unique_lock lock(mutex_);
        woken_.wait_for(lock, std::chrono::duration<double, std::milli>(milliseconds), [this] { return awake_; });
        awake_ = false;
    }

    void wake() override
    {
        const std::lock_guard lock(mutex_);
        awake_ = true;
        woken_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool awake_ = false;
};

} // namespace

struct Loop::State {
    explicit State(const Clock& clock) : tweens(clock) {}

    std::map<TimerKey, std::shared_ptr<Timer>> timers;
    unsigned long long timersArmed = 0;
    std::deque<Task> queue;
    std::vector<std::shared_ptr<const void>> released;
    std::vector<Source*> sources;
    std::map<std::type_index, std::unique_ptr<Source>> ownSources;
    TweenClock tweens;

    // The callbacks of background work stay here, so that they are freed on the loop's thread.
    std::map<unsigned long long, Callback<>> awaitedWork;
    unsigned long long workStarted = 0;
    // Made by the first inBackground(), so a loop without such work has no pool.
    std::optional<WorkerPool> workers;

    ConditionSleeper ownSleeper;
    std::mutex mutex; // Guards the two below.
    Sleeper* sleeper = &ownSleeper;
    std::vector<Callback<>> posted;
};

// Loops on one thread can nest: each remembers the one it displaced and restores it at the end, so
// they must be destroyed in reverse order.
Loop::Loop(const Clock& clock)
    : clock_(clock), state_(std::make_unique<State>(clock)), outer_(std::exchange(currentLoop, this))
{
    random_ = [engine = std::mt19937_64(std::random_device()())]() mutable {
        // The shift leaves 53 bits, as many as a double holds exactly, so the largest result is 1
        // - 2^-53 and never 1.
        return static_cast<double>(engine() >> 11) * 0x1p-53;
    };
}

Loop::~Loop()
{
    // What the callbacks captured may still use the loop while it is freed.
    stopBackgroundWork();
    state_->tweens.killAll();
    // Each exchange empties the member first and frees the contents afterwards, so a destructor
    // that reaches back into the loop finds a valid, empty container.
    std::exchange(state_->ownSources, {});
    std::exchange(state_->awaitedWork, {});
    std::exchange(state_->posted, {});
    // Freed captures may arm, enqueue or release more, so this repeats until all three are empty.
    while (!state_->timers.empty() || !state_->queue.empty() || !state_->released.empty()) {
        std::exchange(state_->timers, {});
        std::exchange(state_->queue, {});
        release();
    }
    currentLoop = outer_;
}

Loop& Loop::current()
{
    if (!currentLoop)
        throw std::logic_error("This thread has no event loop");
    return *currentLoop;
}

bool Loop::exists()
{
    return currentLoop != nullptr;
}

Subscription Loop::after(Owner owner, double delay, Task task)
{
    return arm(std::move(owner), delay, std::nullopt, std::move(task));
}

Subscription Loop::every(Owner owner, double period, Task task)
{
    // The first call comes after one full period. A period of 0 or less fires once per turn.
    return arm(std::move(owner), period, period > 0 ? period : 0, std::move(task));
}

Subscription Loop::arm(Owner owner, double delay, std::optional<double> period, Task task)
{
    auto timer = std::make_shared<Timer>(Timer{{std::move(owner)}, period, std::move(task)});
    // A negative or NaN delay counts as 0; a NaN deadline would break the order of the map.
    state_->timers.emplace(TimerKey{runTime() + (delay > 0 ? delay : 0), state_->timersArmed++}, timer);
    return Subscription(timer);
}

void Loop::enqueue(Task task)
{
    state_->queue.push_back(std::move(task));
}

void Loop::inBackground(Owner owner, Task work, Task done)
{
    const auto id = state_->workStarted++;
    // Only the id travels to the worker and back; the callback waits here under it.
    state_->awaitedWork.emplace(id, Callback<>(std::move(owner), std::move(done)));
    if (!state_->workers)
        state_->workers.emplace();
    state_->workers->start([this, id, work = std::move(work)]() mutable {
        std::exception_ptr thrown;
        try {
            // The work and its captures are destroyed within this statement, on the worker, before
            // the result is posted.
            std::exchange(work, {})();
        } catch (...) {
            thrown = std::current_exception();
        }
        post(Owner::forever(), [this, id, thrown] {
            // Taken out before it runs, so busy() no longer counts it. After a failure `done` is
            // not called, and the exception goes on through guard() to signalUncaught.
            const auto awaited = state_->awaitedWork.extract(id);
            if (thrown)
                std::rethrow_exception(thrown);
            awaited.mapped()();
        });
    });
}

void Loop::stopBackgroundWork()
{
    state_->workers.reset();
}

void Loop::post(Owner owner, Task task)
{
    // The lock is held over wake() too, so setSleeper() cannot return while another thread is
    // still using the old sleeper.
    const std::lock_guard lock(state_->mutex);
    state_->posted.emplace_back(std::move(owner), std::move(task));
    state_->sleeper->wake();
}

void Loop::releaseLater(std::shared_ptr<const void> object)
{
    state_->released.push_back(std::move(object));
}

Loop::Source& Loop::ownSource(const std::type_info& type, std::unique_ptr<Source> (*make)())
{
    auto& source = state_->ownSources[type];
    // The entry is also empty when an earlier make() threw, and the next call then tries again.
    if (!source) {
        source = make();
        addSource(*source);
    }
    return *source;
}

void Loop::addSource(Source& source)
{
    state_->sources.push_back(&source);
}

void Loop::removeSource(Source& source)
{
    std::erase(state_->sources, &source);
}

void Loop::setSleeper(Sleeper* sleeper)
{
    const std::lock_guard lock(state_->mutex);
    state_->sleeper = sleeper ? sleeper : &state_->ownSleeper;
}

TweenClock& Loop::tweens()
{
    return state_->tweens;
}

void Loop::turn()
{
    const double now = runTime();
    // Timers armed from here on get this serial or a higher one and wait for the next turn. A task
    // that keeps re-arming itself with delay 0 therefore cannot hold up this one.
    const auto armedBefore = state_->timersArmed;

    // Handlers queued between two turns come before the timers that were armed along with them.
    drainQueue();
    runPosted();
    // Goes by index because a poll may add a source, which can move the vector's storage.
    for (std::size_t i = 0; i < state_->sources.size(); ++i)
        guard([&] { state_->sources[i]->poll(); });
    guard([this] { state_->tweens.tick(); });
    fireTimers(now, armedBefore);
    drainQueue();
    release();
}

void Loop::run()
{
    for (turn(); !quitting_; turn()) {
        // With nothing planned this is longestSleep. A deadline 20 ms away gives a sleep of 20, or
        // of 1 while a source is busy; an overdue one gives 0.
        const double untilDeadline = nextDeadline().value_or(runTime() + longestSleep) - runTime();
        // Background work is left out, since its post() ends the sleep.
        const bool awaited = std::ranges::any_of(state_->sources, &Source::busy);
        state_->sleeper->sleep(std::clamp(untilDeadline, 0.0, awaited ? napWhileBusy : longestSleep));
    }
    // Lets run() be called again. A quit() made before run() still allows one turn.
    quitting_ = false;
}

void Loop::finishAnswers(double limit)
{
    const double end = runTime() + limit;
    for (turn(); busy() && runTime() < end; turn())
        state_->sleeper->sleep(std::min(napWhileBusy, end - runTime()));
}

std::optional<double> Loop::nextDeadline()
{
    auto& timers = state_->timers;
    // Cancelled timers at the front are dropped, or they would wake the loop for nothing.
    while (!timers.empty() && !timers.begin()->second->live())
        timers.extract(timers.begin());

    if (const std::lock_guard lock(state_->mutex); !state_->posted.empty() || !state_->queue.empty())
        return runTime();
    auto deadline = state_->tweens.nextDeadline();
    if (!timers.empty() && (!deadline || timers.begin()->first.deadline < *deadline))
        deadline = timers.begin()->first.deadline;
    return deadline;
}

bool Loop::busy() const
{
    return !state_->awaitedWork.empty() || std::ranges::any_of(state_->sources, &Source::busy);
}

void Loop::guard(const Task& task)
{
    try {
        task();
    } catch (...) {
        try {
            signalUncaught.dispatch(std::current_exception());
        } catch (...) {
            // The error handling itself failed, and there is nobody left to tell.
        }
    }
}

void Loop::runPosted()
{
    std::vector<Callback<>> posted;
    {
        const std::lock_guard lock(state_->mutex);
        // The tasks run without the lock, so they can call post() themselves; what they add waits
        // for the next turn.
        posted.swap(state_->posted);
    }
    for (const auto& task : posted)
        guard(std::cref(task));
}

void Loop::fireTimers(double now, unsigned long long armedBefore)
{
    auto& timers = state_->timers;
    while (!timers.empty() && timers.begin()->first.deadline <= now && timers.begin()->first.serial < armedBefore) {
        // Out of the map before the task runs, since the task may arm timers itself. A periodic
        // timer goes back in the same node under a new key.
        auto entry = timers.extract(timers.begin());
        const auto timer = entry.mapped();
        if (!timer->live())
            continue;
        if (timer->period) {
            const double next = entry.key().deadline + *timer->period;
            // With deadline 100 and period 10, firing at 105 sets 110, in step with the old
            // rhythm; firing at 135 finds 110 already past and sets 145. The new serial keeps even
            // period 0 from firing twice in a turn.
            entry.key() = {next > now ? next : now + *timer->period, state_->timersArmed++};
            timers.insert(std::move(entry));
        } else {
            timer->ended = true;
        }
        guard(timer->task);
    }
}

void Loop::drainQueue()
{
    while (!state_->queue.empty()) {
        // Moved out and popped first, because the task may enqueue more.
        const Task task = std::move(state_->queue.front());
        state_->queue.pop_front();
        guard(task);
    }
}

void Loop::release()
{
    // A destructor may release more.
    while (!state_->released.empty()) {
        // Destroyed at the end of the pass, when the list is consistent again for a destructor
        // that adds to it. The last object given is freed first.
        const auto object = std::move(state_->released.back());
        state_->released.pop_back();
    }
}

} // namespace fc::inline runtime
