#pragma once

#include "platform/scene/DisplayObject.h"
#include "ui/animations/BaseAnimation.h"

namespace fc::ui {

/// Grows in `time`, and shrinks back in as long again.
class OnceAnimationBounce : public OnceAnimation {
public:
    explicit OnceAnimationBounce(scene::DisplayObject& target, double fromScale = 1, double toScale = 1.1,
                                 double time = 0.1, EaseFunction ease = Ease::quadOut)
        : BaseAnimation(prop::scale(target, fromScale), prop::scale(target, toScale), time, ease)
    {
        options.repeat = 1;
        options.yoyo = true;
    }
};

} // namespace fc::ui
