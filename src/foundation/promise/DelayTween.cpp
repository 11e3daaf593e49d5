/*
 * Turns a tween's completion into a promise by wrapping its callback.
 */
#include "foundation/promise/DelayTween.h"

#include "platform/runtime/tween/Animation.h"

namespace fc::inline foundation {

Promise<> delayTween(const std::shared_ptr<Animation>& tween)
{
    if (!tween || tween->duration() == 0 || tween->completed())
        return resolved();

    const Deferred<> deferred;
    // The raw pointer keeps the tween from owning itself through its callback, which restores the
    // previous one before calling it.
    tween->onComplete = {Owner::forever(), [deferred, animation = tween.get(), own = tween->onComplete] {
                             animation->onComplete = own;
                             own();
                             deferred.resolve();
                         }};
    return deferred.promise();
}

} // namespace fc::inline foundation
