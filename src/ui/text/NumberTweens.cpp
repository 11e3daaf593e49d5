/*
 * Runs a number from one value to another and writes each step out through setText(). tweenInt()
 * is tweenNumber() with a rounding put before the format.
 */
#include "ui/text/NumberTweens.h"

#include "foundation/utils/TweenUtils.h"
#include "platform/runtime/Numbers.h"

namespace fc::ui {

std::shared_ptr<Tween> NumberTweens::tweenNumber(double from, double to, double time, Format format,
                                                 const TweenOptions& options, double interval)
{
    const auto show = [this, format = std::move(format)](double value) {
        setText(format ? format(value) : numberText(value));
    };
    return TweenUtils::tweenNumber(target_, show, from, to, time, options, interval);
}

std::shared_ptr<Tween> NumberTweens::tweenInt(double from, double to, double time, Format format,
                                              const TweenOptions& options, double interval)
{
    // The default format is chosen here because tweenNumber() sees only this wrapper, which is
    // never empty. The format gets the rounded value: 12.5 reaches it as 13.
    const auto rounded = [format = format ? std::move(format) : numberText](double value) {
        return format(roundHalfUp(value));
    };
    return tweenNumber(from, to, time, rounded, options, interval);
}

} // namespace fc::ui
