/*
 * Keeps one tween between calls: play() makes or resumes it, pause() holds it, and stop() drops it
 * and applies the starting values.
 */
#include "ui/animations/BaseAnimation.h"

#include <utility>

namespace fc::ui {

BaseAnimation::BaseAnimation(TweenProperties from, TweenProperties to, double time, EaseFunction ease)
    : from(std::move(from)), to(std::move(to)), time(time), options{.ease = ease}
{}

std::shared_ptr<Animation> BaseAnimation::play()
{
    if (tween)
        tween->resume();
    else
        tween = Tween::to(time, to, options);
    return tween;
}

void BaseAnimation::stop()
{
    if (const auto running = std::exchange(tween, nullptr))
        running->kill();
    // Runs even when nothing was playing, which CycledAnimation's constructor relies on.
    Tween::to(0, from);
}

void BaseAnimation::pause()
{
    if (tween)
        tween->pause();
}

} // namespace fc::ui
