#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Signal.h"

#include <exception>
#include <optional>

namespace fc::inline runtime {

class TweenClock;

/// The event loop: everything in the game runs on its thread, one callback after another. Times are milliseconds.
///
/// A turn hands over finished background work, polls the sources, moves the tweens, fires the timers that were due when
/// it began, drains the callback queue, and finally frees what was given to releaseLater().
class Loop {
public:
    using Task = std::function<void()>;

    /// Something outside that the loop looks at in every turn, such as the HTTP transfers.
    class Source {
    public:
        virtual ~Source() = default;
        virtual void poll() = 0;
        /// Whether an answer is awaited, in which case the loop only takes short naps.
        virtual bool busy() const = 0;
    };

    /// How the loop sleeps. The window brings its own, so that input wakes the loop.
    class Sleeper {
    public:
        virtual ~Sleeper() = default;
        virtual void sleep(double milliseconds) = 0;
        /// Ends the current or the next sleep. Called from any thread.
        virtual void wake() = 0;
    };

    /// Becomes the current loop of this thread until it is destroyed.
    explicit Loop(const Clock& clock);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    static Loop& current();
    static bool exists();

    const Clock& clock() const { return clock_; }
    double wallTime() const { return clock_.wallTime(); }
    double runTime() const { return clock_.runTime(); }

    /// The unseeded random source, in [0, 1).
    double random() { return random_(); }
    void setRandom(std::function<double()> random) { random_ = std::move(random); }

    /// Timers never fire inside the call that arms them. One that falls behind fires once, not once per missed period.
    Subscription after(Owner owner, double delay, Task task);
    Subscription every(Owner owner, double period, Task task);
    /// Runs the task in the next turn, which is after everything in the callback queue.
    Subscription nextTick(Owner owner, Task task) { return after(std::move(owner), 0, std::move(task)); }

    /// Adds to the callback queue, where promise handlers wait. A drain also runs what is added meanwhile.
    void enqueue(Task task);

    /// Runs `work` on a worker thread, then `done` on the loop. The work must touch nothing that the loop uses, so the
    /// two usually share a result through a shared_ptr.
    void inBackground(Owner owner, Task work, Task done);
    /// For the end of the process: waits for the work that has begun, and drops the rest.
    void stopBackgroundWork();
    /// Runs the task in the next turn. This is the only operation that other threads may call.
    void post(Owner owner, Task task);

    /// Keeps an object alive until the turn ends, so that code further up the stack can go on using it.
    void releaseLater(std::shared_ptr<const void> object);

    /// The loop's own source of that class, made on first use.
    template <class T>
    T& source()
    {
        return static_cast<T&>(ownSource(typeid(T), []() -> std::unique_ptr<Source> { return std::make_unique<T>(); }));
    }
    /// The source must stay alive until it is removed.
    void addSource(Source& source);
    void removeSource(Source& source);
    /// Null brings back the loop's own.
    void setSleeper(Sleeper* sleeper);

    /// The clock of every tween and delayed call that names no other.
    TweenClock& tweens();

    void turn();
    /// Turns and sleeps until quit().
    void run();
    void quit() { quitting_ = true; }
    /// For the end of the program: turns for at most that many milliseconds while an answer is awaited, so that the
    /// requests that have left, and those that each answer lets go next, reach their server. Timers and tweens that
    /// are due meanwhile run too, but they keep it no longer.
    void finishAnswers(double limit);
    bool quitting() const { return quitting_; }

    /// The run time at which there is next something to do, if anything is planned.
    std::optional<double> nextDeadline();
    /// Whether background work or a source is still to answer.
    bool busy() const;

    /// Runs the task, and hands an exception that escapes it to signalUncaught.
    void guard(const Task& task);
    Signal<std::exception_ptr> signalUncaught;

private:
    struct State;

    Subscription arm(Owner owner, double delay, std::optional<double> period, Task task);
    Source& ownSource(const std::type_info& type, std::unique_ptr<Source> (*make)());
    void runPosted();
    void fireTimers(double now, unsigned long long armedBefore);
    void drainQueue();
    void release();

    const Clock& clock_;
    std::function<double()> random_;
    std::unique_ptr<State> state_;
    Loop* outer_;
    bool quitting_ = false;
};

} // namespace fc::inline runtime
