#pragma once

#include "ui/animations/BaseAnimation.h"

namespace fc::ui {

/// Swings back and forth from play() until stop(), or until the object goes. Making one already applies `from`.
class CycledAnimation : public BaseAnimation {
public:
    CycledAnimation(TweenProperties from, TweenProperties to, double time = 1, EaseFunction ease = Ease::sineInOut)
        : BaseAnimation(std::move(from), std::move(to), time, ease)
    {
        options.repeat = TweenOptions::endless;
        options.yoyo = true;
        BaseAnimation::stop();
    }

    ~CycledAnimation() override
    {
        if (tween)
            tween->kill();
    }
};

} // namespace fc::ui
