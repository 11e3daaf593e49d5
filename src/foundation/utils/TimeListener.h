#pragma once

#include "foundation/promise/Promise.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Signal.h"

namespace fc::inline runtime {
class Tween;
}

namespace fc::inline foundation {

/// A countdown to a date. Until it is first set, its times are NaN.
class TimeListener : public Lifetime {
public:
    /// The time left, negative once it has run out. Every setting starts the countdown anew.
    double milliseconds() const;
    void setMilliseconds(double left);
    double seconds() const { return milliseconds() * 0.001; }
    void setSeconds(double left) { setMilliseconds(left * 1000); }
    double date() const { return date_; }
    void setDate(double date);

    /// Fulfils at the first completion after it was asked for, and stays fulfilled.
    Promise<> promise();
    TimeListener& stop();
    void dispose();

    /// Seconds by which completion follows the date, so that listeners find the time run out.
    double delay = 0.03;
    Signal<> signalChanged;
    Signal<> signalCompleted;

private:
    void complete();

    double date_ = notANumber;
    std::shared_ptr<Tween> completion_;
    std::optional<Deferred<>> completed_;
};

} // namespace fc::inline foundation
