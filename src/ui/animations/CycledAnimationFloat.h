#pragma once

#include "platform/scene/DisplayObject.h"
#include "ui/animations/CycledAnimation.h"

namespace fc::ui {

/// Floats between `yMin` and `yMax` above its place, by its pivot, and comes down when stopped.
class CycledAnimationFloat : public CycledAnimation {
public:
    CycledAnimationFloat(scene::DisplayObject& target, double yMin, double yMax, double time,
                         EaseFunction ease = Ease::sineInOut)
        : CycledAnimation(lift(target, 0), lift(target, yMax), time, ease), lowest_(lift(target, yMin))
    {}

    std::shared_ptr<Animation> play() override
    {
        if (!tween)
            Tween::to(0, lowest_);
        return CycledAnimation::play();
    }

private:
    static TweenProperties lift(scene::DisplayObject& target, double height)
    {
        return prop::pivotY(target, std::trunc(target.pivotY()) + height);
    }

    TweenProperties lowest_;
};

} // namespace fc::ui
