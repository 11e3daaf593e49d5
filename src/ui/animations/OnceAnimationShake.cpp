/*
 * Plays a timeline of ever smaller and quicker swings to either side of the target's x, then stops
 * itself, which puts that x back.
 */
#include "ui/animations/OnceAnimationShake.h"

#include "platform/runtime/tween/Timeline.h"

namespace fc::ui {

OnceAnimationShake::OnceAnimationShake(scene::DisplayObject& target, double time, double maxOffsetX, int iterations,
                                       EaseFunction ease)
    : BaseAnimation({}, {}, time, ease),
      maxOffsetX(maxOffsetX),
      iterations(iterations),
      x_(prop::x(target, 0).list.front())
{}

std::shared_ptr<Animation> OnceAnimationShake::play()
{
    if (tween || !x_.owner.alive())
        return BaseAnimation::play();
    const double rest = x_.get();
    // The place is read at each fresh play, so stop() returns the target there even if it has
    // moved since construction.
    from = to = at(rest);
    const auto timeline = Timeline::make({.onComplete = {this, [this] { stop(); }}});
    // With time 0.3, offset 30 and 5 iterations, the first swings reach 30 in 0.06 seconds, the
    // second 7.5 in 0.03.
    for (int i = 1; i <= iterations; ++i)
        for (const double side : {1, -1})
            timeline->to(time / (iterations * i), at(rest + side * maxOffsetX / (i * i)),
                         {.ease = options.ease, .repeat = 1, .yoyo = true});
    return tween = timeline;
}

TweenProperties OnceAnimationShake::at(double x) const
{
    TweenProperty property = x_;
    property.end = x;
    return TweenProperties(std::move(property));
}

} // namespace fc::ui
