/*
 * Keeps the list of running animations and renders them all at one moment per tick, then removes
 * those that no longer run. Callbacks may start, pause or kill animations or destroy the clock
 * itself during a tick, so the list may grow then but is shortened only in a sweep, under the
 * ticking_ flag. Between ticks, nextDeadline tells how long nothing needs to happen.
 */
#include "platform/runtime/tween/TweenClock.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace fc::inline runtime {

namespace {

// Frames bring ticks more often than this. It only paces tweens while there are none.
constexpr double slowestTick = 1.0 / 30;

} // namespace

double TweenClock::time() const
{
    // The source counts in milliseconds. With a source, the time added by advance is not read.
    return source_ ? source_->runTime() / 1000 : time_;
}

void TweenClock::advance(double seconds)
{
    time_ += seconds;
    tick();
}

bool TweenClock::runs(const Animation& animation) const
{
    // An animation taken into a timeline has no clock any more and fails the last test, though it
    // may stay listed until the sweep.
    return animation.pending() && !animation.paused_ && animation.clock_ == this;
}

void TweenClock::tick()
{
    // A callback that ticks the clock again returns here, so the walk below is never nested.
    if (std::exchange(ticking_, true))
        return;
    const Owner self = this;
    lastTick_ = time();
    // Animations that a callback starts wait for the next tick.
    for (std::size_t i = 0, count = animations_.size(); i < count; ++i) {
        // Holds the animation through its own callbacks, and stays valid if the list reallocates.
        const auto animation = animations_[i];
        // An endless animation would never leave by completing, so it is ended once its targets
        // are gone. Finite ones run on and complete.
        if (animation->repeat_ < 0 && animation->orphaned())
            animation->kill();
        if (runs(*animation))
            Loop::current().guard([&] { animation->render(lastTick_ - animation->startTime_); });
        // After a callback has destroyed the clock, no member may be touched, not even ticking_.
        if (!self.alive())
            return;
    }
    sweep();
    ticking_ = false;
}

void TweenClock::sweep()
{
    // Freeing an animation's callbacks may start others, so the list is in order before any is freed.
    std::vector<std::shared_ptr<Animation>> ended;
    for (auto& animation : animations_) {
        if (!runs(*animation)) {
            // Lets a paused animation join again when it resumes.
            animation->onClock_ = false;
            ended.push_back(std::move(animation));
        }
    }
    // Moving the pointers out has left nulls behind.
    std::erase(animations_, nullptr);
}

std::optional<double> TweenClock::nextDeadline() const
{
    double next = infinity;
    for (const auto& animation : animations_) {
        if (!runs(*animation))
            continue;
        const double end = animation->startTime_ + animation->totalDuration();
        const double step = animation->begun_ ? lastTick_ + slowestTick : animation->startTime_;
        // Last ticked at 2.0, a begun tween that ends at 2.01 asks for 2010 ms; one that ends
        // later asks for about 2033. A silent one asks only for its end.
        next = std::min({next, end, animation->silent() ? end : step});
    }
    return next < infinity ? std::optional(next * 1000) : std::nullopt;
}

void TweenClock::add(std::shared_ptr<Animation> animation)
{
    // Pausing and resuming between two ticks finds the animation still listed, and a second entry
    // would render it twice.
    if (!std::exchange(animation->onClock_, true))
        animations_.push_back(std::move(animation));
}

std::vector<std::shared_ptr<Tween>> TweenClock::tweensOf(const Lifetime& target) const
{
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto& animation : animations_) {
        // A step still listed after joining a timeline is skipped, since the timeline already
        // reports it.
        if (!animation->pending() || animation->clock_ != this)
            continue;
        animation->forEachTween([&](Tween& tween) {
            if (tween.pending() && tween.moves(target))
                found.push_back(std::static_pointer_cast<Tween>(tween.shared_from_this()));
        });
    }
    return found;
}

void TweenClock::killTweensOf(const Lifetime& target)
{
    // Works on a list of its own, which also keeps the tweens alive meanwhile.
    for (const auto& tween : tweensOf(target))
        tween->killTarget(target);
}

void TweenClock::killTweensOf(const Lifetime& target, std::string_view property)
{
    for (const auto& tween : tweensOf(target))
        tween->killProperty(target, property);
}

void TweenClock::killAll()
{
    for (const auto& animation : animations_)
        if (animation->clock_ == this)
            animation->kill();
    // During a tick the list is being walked by index, so the removal is left to the sweep that
    // ends the tick.
    if (!std::exchange(ticking_, true)) {
        sweep();
        ticking_ = false;
    }
}

} // namespace fc::inline runtime
