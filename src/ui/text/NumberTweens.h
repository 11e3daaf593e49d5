#pragma once

#include "platform/runtime/tween/Tween.h"

#include <string>

namespace fc::ui {

/// Lets whatever shows a text count from one number to another.
class NumberTweens {
public:
    /// Without one, the number is shown as its shortest decimal text.
    using Format = std::function<std::string(double value)>;

    /// The text changes at most once in `interval` seconds, and once more at the end.
    std::shared_ptr<Tween> tweenNumber(double from, double to, double time, Format format = {},
                                       const TweenOptions& options = {}, double interval = 0.02);
    /// The same in whole numbers.
    std::shared_ptr<Tween> tweenInt(double from, double to, double time, Format format = {},
                                    const TweenOptions& options = {}, double interval = 0.02);

protected:
    /// The target is the object itself, which Tween::killTweensOf() then finds the count by.
    explicit NumberTweens(const Lifetime& target) : target_(target) {}
    ~NumberTweens() = default;

    virtual void setText(std::string text) = 0;

private:
    const Lifetime& target_;
};

} // namespace fc::ui
