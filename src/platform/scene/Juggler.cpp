/*
 * Moves a private clock and runs what hangs on it: first the tweens, then the objects, then the
 * calls that have come due. Any of these may add, remove or purge while the lists are being
 * walked. So entries are only emptied or marked as ended in the meantime, and advanceTime() erases
 * them after its loops.
 */
#include "platform/scene/Juggler.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/tween/TweenClock.h"

#include <algorithm>

namespace fc::scene {

struct Juggler::Call : Registration {
    Task task;
    double due = 0;
    double interval = 0;
    /// 0 for a call without end.
    int remaining = 0;
};

Juggler::Juggler() : tweens_(std::make_unique<TweenClock>()) {}

// Defined here because TweenClock is an incomplete type in the header.
Juggler::~Juggler() = default;

void Juggler::add(const std::shared_ptr<Animatable>& object)
{
    if (object && !contains(*object))
        objects_.push_back(object);
}

void Juggler::remove(const Animatable& object)
{
    // Entries are only emptied here, since an advance may be walking the list.
    for (auto& held : objects_)
        if (held.lock().get() == &object)
            held.reset();
}

bool Juggler::contains(const Animatable& object) const
{
    return std::ranges::any_of(objects_, [&](const auto& held) { return held.lock().get() == &object; });
}

Subscription Juggler::delayCall(Owner owner, double delay, Task task)
{
    return repeatCall(std::move(owner), delay, std::move(task), 1);
}

Subscription Juggler::repeatCall(Owner owner, double interval, Task task, int count)
{
    // Negative and NaN intervals become 0 as well.
    interval = interval > 0 ? interval : 0;
    calls_.push_back(
        std::make_shared<Call>(Call{{std::move(owner)}, std::move(task), elapsed_ + interval, interval, count}));
    return Subscription(calls_.back());
}

void Juggler::purge()
{
    for (auto& held : objects_)
        held.reset();
    for (const auto& call : calls_)
        call->ended = true;
    tweens_->killAll();
}

void Juggler::advanceTime(double seconds)
{
    // The clock moves first, so a call made during this advance counts its delay from the new
    // time.
    elapsed_ += seconds;
    // Taken before anything runs, so that additions wait; the loops use indices because an
    // addition may reallocate the lists.
    const std::size_t objectCount = objects_.size();
    const std::size_t callCount = calls_.size();

    tweens_->advance(seconds);
    for (std::size_t i = 0; i < objectCount; ++i)
        if (const auto object = objects_[i].lock())
            object->advanceTime(seconds);
    for (std::size_t i = 0; i < callCount; ++i)
        if (Call& call = *calls_[i]; call.live() && call.due <= elapsed_ + TweenClock::tolerance)
            runCall(call);

    std::erase_if(objects_, [](const auto& held) { return held.expired(); });
    std::erase_if(calls_, [](const auto& call) { return !call->live(); });
}

void Juggler::runCall(Call& call)
{
    // Settled before the task runs, so that a task which purges the juggler is not overruled
    // afterwards.
    call.ended = call.remaining > 0 && --call.remaining == 0;
    // With an interval of 1, a call due at 1 but run at 1.2 is next due at 2, which keeps the
    // beat. Run at 5.5, it is next due at 6.5, and the missed calls are dropped.
    call.due += call.interval;
    if (call.due <= elapsed_)
        call.due = elapsed_ + call.interval;
    // One call that keeps failing must not starve those behind it.
    Loop::current().guard(call.task);
}

} // namespace fc::scene
