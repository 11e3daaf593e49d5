/*
 * Keeps a date on the game's clock and one delayed call that completes the countdown; the setters
 * lead to setMilliseconds(), which replaces that call.
 */
#include "foundation/utils/TimeListener.h"

#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/tween/Tween.h"

namespace fc::inline foundation {

double TimeListener::milliseconds() const
{
    return date_ - TimeUtils::now();
}

void TimeListener::setDate(double date)
{
    setMilliseconds(date - TimeUtils::now());
}

void TimeListener::setMilliseconds(double left)
{
    stop();
    // Read before the date is overwritten. Before the first setting the time is NaN and the
    // comparison false, so a first date in the past completes nothing.
    const bool cutShort = milliseconds() > 0 && left <= 0;
    date_ = TimeUtils::now() + left;
    if (left > 0)
        completion_ = Tween::delayedCall(this, left / 1000 + delay, [this] { complete(); });
    // A listener of signalCompleted may end this object's life, so that is checked before
    // signalChanged is touched.
    const Owner self = this;
    if (cutShort)
        complete();
    if (self.alive())
        signalChanged.dispatch();
}

void TimeListener::complete()
{
    if (completed_)
        completed_->resolve();
    signalCompleted.dispatch();
}

Promise<> TimeListener::promise()
{
    // One Deferred serves every caller, which is why a later completion changes nothing for them.
    return (completed_ ? *completed_ : completed_.emplace()).promise();
}

TimeListener& TimeListener::stop()
{
    if (completion_)
        std::exchange(completion_, {})->kill();
    return *this;
}

void TimeListener::dispose()
{
    stop();
    signalChanged.removeAll();
    signalCompleted.removeAll();
}

} // namespace fc::inline foundation
