/*
 * Builds and steers tweens for callers that may have nothing to animate. A wait of no length is
 * null, a queue leaves nulls out, and a callback hooked to a null tween is called at once, so
 * these can be combined without checks. The number counter is a tween of a custom property,
 * thinned out by the loop's run time.
 */
#include "foundation/utils/TweenUtils.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"

namespace fc::inline foundation::TweenUtils {

std::shared_ptr<Timeline> queue(const std::vector<std::shared_ptr<Animation>>& animations)
{
    auto timeline = Timeline::make();
    for (const auto& animation : animations)
        if (animation)
            timeline->add(animation);
    return timeline;
}

std::shared_ptr<Tween> wait(double seconds)
{
    return seconds > 0 ? Tween::to(seconds, {}) : nullptr;
}

std::shared_ptr<Animation> on(Callback<> Animation::*event, std::shared_ptr<Animation> tween, Callback<> callback,
                              Hook hook)
{
    // A tween without duration has fired its events before anybody could ask.
    if (!tween || tween->completed()) {
        callback();
        return tween;
    }
    Callback<>& slot = (*tween).*event;
    // `previous` is a copy taken before the slot is overwritten, so hooks nest. With the default
    // hook, adding A and then B runs B, A and the callback that was there first; with keepOrder
    // that one comes first, then A, then B.
    slot = {Owner::forever(), [&slot, previous = slot, callback = std::move(callback), hook] {
                if (hook.cleanup)
                    slot = previous;
                (hook.keepOrder ? previous : callback)();
                (hook.keepOrder ? callback : previous)();
            }};
    return tween;
}

std::shared_ptr<Animation> onStart(std::shared_ptr<Animation> tween, Callback<> callback, Hook hook)
{
    return on(&Animation::onStart, std::move(tween), std::move(callback), hook);
}

std::shared_ptr<Animation> onComplete(std::shared_ptr<Animation> tween, Callback<> callback, Hook hook)
{
    return on(&Animation::onComplete, std::move(tween), std::move(callback), hook);
}

void completeTweensOf(const Lifetime& target, bool onlyActive)
{
    const auto tweens = Tween::tweensOf(target);
    // With onlyActive, a paused tween is left alone, and so is one with a delay of 0.5 and
    // progress 0; at progress 0.2 it jumps.
    for (auto tween = tweens.rbegin(); tween != tweens.rend(); ++tween)
        if (!onlyActive || (!(*tween)->paused() && ((*tween)->delay() == 0 || (*tween)->progress() > 0)))
            (*tween)->jumpToEnd();
}

std::shared_ptr<Tween> tweenNumber(const Lifetime& reference, std::function<void(double)> update, double from,
                                   double to, double seconds, TweenOptions options, double interval)
{
    // The first interval counts from now, like every later one from the call before it, so a count that starts
    // leaves the text that is there until the number has moved.
    const auto show = [=, update = std::move(update), lastCall = Loop::current().runTime()](double progress) mutable {
        const double now = Loop::current().runTime();
        // With the default interval and calls 16 ms apart, the first is held back and the second,
        // at 32 ms, is past the 20 ms. Progress 1 passes whatever the time, so the end value is
        // not lost.
        if (progress == 1 || now - lastCall > interval * 1000) {
            lastCall = now;
            update(from + (to - from) * progress);
        }
    };
    // The property runs from 0 to 1, so a linear ease makes its value the progress: from 100 to
    // 200, 0.25 gives 125. An ease given in the options is overwritten.
    options.ease = Ease::linear;
    return Tween::to(seconds,
                     prop::custom(
                         reference, "number", [] { return 0.0; }, show, 1),
                     options);
}

} // namespace fc::inline foundation::TweenUtils
