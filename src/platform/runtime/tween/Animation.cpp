/*
 * Turns elapsed time into plays, positions and callbacks, and leaves it to subclasses to show a
 * position through apply. Scheduling fixes a start time and joins the clock, whose ticks then call
 * render with the time since that start. Callbacks may kill or restart the animation in the middle
 * of a render, so state and generation are checked again between the steps.
 */
#include "platform/runtime/tween/Animation.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/tween/TweenClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fc::inline runtime {

Animation::Animation(double duration, const TweenOptions& options)
    : onStart(options.onStart),
      onUpdate(options.onUpdate),
      onRepeat(options.onRepeat),
      onComplete(options.onComplete),
      duration_(duration > 0 ? duration : 0),
      delay_(options.delay > 0 ? options.delay : 0),
      repeat_(options.repeat),
      repeatDelay_(options.repeatDelay),
      yoyo_(options.yoyo),
      paused_(options.paused),
      clock_(options.clock ? options.clock : &Loop::current().tweens()),
      clockAlive_(clock_)
{}

double Animation::totalDuration() const
{
    // A duration of 2 with one repeat and a repeat delay of 0.5 gives 2 + 1 * 2.5 = 4.5.
    return repeat_ < 0 ? infinity : duration_ + repeat_ * (duration_ + repeatDelay_);
}

void Animation::schedule(double delay)
{
    if (!clockAlive_.alive())
        return;
    // Noted even when paused, so that a later resume finds the whole delay still ahead.
    pausedAt_ = clock_->time();
    startTime_ = pausedAt_ + delay;
    if (!paused_)
        clock_->add(shared_from_this());
}

void Animation::pause()
{
    // A second pause must not move pausedAt_, or the time already spent paused would count as
    // played.
    if (!std::exchange(paused_, true) && clockAlive_.alive())
        pausedAt_ = clock_->time();
}

void Animation::resume()
{
    // Started at 10 and paused at 12, it resumes at 20 with a delay of -2, so the start becomes 18
    // and 2 seconds count as played.
    if (std::exchange(paused_, false) && pending())
        schedule(startTime_ - pausedAt_);
}

void Animation::reset()
{
    state_ = State::pending;
    begun_ = false;
    play_ = 0;
    progress_ = 0;
    ++generation_;
    rewind();
}

void Animation::restart(bool withDelay)
{
    reset();
    paused_ = false;
    schedule(withDelay ? delay_ : 0);
}

void Animation::jumpToEnd()
{
    // An endless animation ends with its first play.
    const int repeat = std::exchange(repeat_, std::max(repeat_, 0));
    // A callback may drop the last other reference, and repeat_ is still written after the render.
    const auto self = shared_from_this();
    render(infinity);
    repeat_ = repeat;
}

void Animation::kill()
{
    if (pending())
        state_ = State::killed;
}

void Animation::render(double elapsed)
{
    const auto interrupted = [this, generation = generation_] { return !pending() || generation_ != generation; };
    if (interrupted() || elapsed < -TweenClock::tolerance)
        return;
    if (!std::exchange(begun_, true))
        onStart();
    if (interrupted())
        return;

    const bool finished = elapsed >= totalDuration() - TweenClock::tolerance;
    const double cycle = duration_ + repeatDelay_;
    // With a duration of 1 and a repeat delay of 0.5, 3.2 seconds fall into play 2, at 0.2. At 1.2
    // the play is still 0 and the time is clamped to 1, so the end is held during the repeat
    // delay.
    const double play = finished ? repeat_ : cycle > 0 && elapsed > 0 ? std::floor(elapsed / cycle) : 0;
    const bool repeated = std::exchange(play_, play) != play;
    // The play left behind is brought to its end before rewinding, since no tick may have hit that
    // moment. However many plays a late tick skips, this happens once.
    if (repeated && !yoyo_) {
        apply(duration_);
        rewind();
    }
    const double time = finished ? duration_ : std::clamp(elapsed - play * cycle, 0.0, duration_);
    progress_ = duration_ > 0 ? time / duration_ : 1;
    // Odd plays of a yoyo run backwards, so one with a single repeat ends at its start values.
    if (!interrupted())
        apply(yoyo_ && std::fmod(play, 2) == 1 ? duration_ - time : time);

    if (!interrupted())
        onUpdate();
    if (repeated && !interrupted())
        onRepeat();
    // A timeline may have grown while it was applied.
    if (finished && !interrupted() && elapsed >= totalDuration() - TweenClock::tolerance) {
        // Set before the callback, which may restart the animation and make it pending again.
        state_ = State::completed;
        onComplete();
    }
}

} // namespace fc::inline runtime
