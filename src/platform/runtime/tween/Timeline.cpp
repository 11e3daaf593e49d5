/*
 * Runs child animations on the timeline's own time instead of on a clock. Inserting a step cuts it
 * off its clock, gives it a start time counted from the timeline's beginning and stretches the
 * duration. The clock renders only the timeline, whose apply passes each step its share of the
 * time, and nested timelines work the same way.
 */
#include "platform/runtime/tween/Timeline.h"

#include <algorithm>

namespace fc::inline runtime {

std::shared_ptr<Timeline> Timeline::make(const TweenOptions& options)
{
    // It joins the clock while still empty; steps chained on before the next tick are in place
    // when it first renders.
    return started(std::shared_ptr<Timeline>(new Timeline(0, options)));
}

Timeline& Timeline::to(double duration, TweenProperties properties, const TweenOptions& options, double offset)
{
    return add(std::shared_ptr<Tween>(new Tween(duration, std::move(properties), options)), offset);
}

Timeline& Timeline::set(TweenProperties properties, double offset)
{
    return to(0, std::move(properties), {}, offset);
}

Timeline& Timeline::call(Owner owner, std::function<void()> call, double offset)
{
    return to(0, {}, {.onComplete = {std::move(owner), std::move(call)}}, offset);
}

Timeline& Timeline::wait(double duration)
{
    return to(duration, {});
}

Timeline& Timeline::add(std::shared_ptr<Animation> step, double offset)
{
    // With an end so far of 2, an offset of -0.5 places the step at 1.5, plus the step's own
    // delay.
    return insert(std::move(step), duration_ + offset);
}

Timeline& Timeline::insert(std::shared_ptr<Animation> step, double time)
{
    // Without a clock the step no longer counts as running there, so the old clock's next sweep
    // drops it, and schedule does nothing for it.
    step->clock_ = nullptr;
    step->clockAlive_ = {};
    step->paused_ = false;
    step->startTime_ = std::max(time, 0.0) + step->delay_;
    // An endless step makes the timeline infinite too, so add has no finite end to place anything
    // after it.
    duration_ = std::max(duration_, step->startTime_ + step->totalDuration());

    // Only a strictly later step is passed over for, so steps with equal start times keep the
    // order in which they were inserted.
    const auto later =
        std::ranges::find_if(steps_, [&](const auto& other) { return other->startTime_ > step->startTime_; });
    steps_.insert(later, std::move(step));
    return *this;
}

void Timeline::apply(double time)
{
    // A step's callback may add steps, kill the timeline or restart it.
    const unsigned generation = generation_;
    for (std::size_t i = 0; i < steps_.size() && pending() && generation == generation_; ++i) {
        // The copy keeps the step alive and the index stays usable if a callback grows the list.
        // Steps that have ended or are not yet due return from render at once.
        const auto step = steps_[i];
        step->render(time - step->startTime_);
    }
}

void Timeline::rewind()
{
    // Killed steps stay killed through repeats and restarts.
    for (const auto& step : steps_)
        if (step->state_ != State::killed)
            step->reset();
}

bool Timeline::orphaned() const
{
    // At least one step must have lost its targets, so a timeline made only of calls and waits is
    // never taken for orphaned. One remaining step with a completion callback also keeps it going.
    const auto gone = [](const auto& step) { return step->orphaned(); };
    const auto idle = [](const auto& step) { return step->orphaned() || (step->silent() && !step->onComplete); };
    return std::ranges::any_of(steps_, gone) && std::ranges::all_of(steps_, idle);
}

void Timeline::forEachTween(const std::function<void(Tween&)>& visit)
{
    for (const auto& step : steps_)
        step->forEachTween(visit);
}

} // namespace fc::inline runtime
