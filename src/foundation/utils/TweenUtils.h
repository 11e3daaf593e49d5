#pragma once

#include "platform/runtime/tween/Timeline.h"

namespace fc::inline foundation::TweenUtils {

/// Plays the animations one after another, skipping null ones.
std::shared_ptr<Timeline> queue(const std::vector<std::shared_ptr<Animation>>& animations);
/// Null unless the time is above 0.
std::shared_ptr<Tween> wait(double seconds);

struct Hook {
    /// The callback is taken off again after its first call.
    bool cleanup = false;
    /// It runs after the callback that was there, not before.
    bool keepOrder = false;
};

/// Adds a callback to an event, keeping the one that is there. Without a tween it is called at once.
std::shared_ptr<Animation> on(Callback<> Animation::*event, std::shared_ptr<Animation> tween, Callback<> callback,
                              Hook hook = {});
std::shared_ptr<Animation> onStart(std::shared_ptr<Animation> tween, Callback<> callback, Hook hook = {});
std::shared_ptr<Animation> onComplete(std::shared_ptr<Animation> tween, Callback<> callback, Hook hook = {});

/// Jumps the target's tweens to their ends, the newest first. `onlyActive` spares those that have not begun.
void completeTweensOf(const Lifetime& target, bool onlyActive = false);

/// Counts evenly from one number to another, calling `update` at most every `interval` seconds and once at the end.
/// It is a tween of `reference`, and is killed with its others.
std::shared_ptr<Tween> tweenNumber(const Lifetime& reference, std::function<void(double)> update, double from,
                                   double to, double seconds, TweenOptions options = {}, double interval = 0.02);

} // namespace fc::inline foundation::TweenUtils
