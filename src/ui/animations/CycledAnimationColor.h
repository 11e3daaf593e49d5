#pragma once

#include "platform/scene/DisplayObject.h"
#include "ui/animations/CycledAnimation.h"

namespace fc::ui {

/// Pulses the tint of an object, and so of all that is inside it.
class CycledAnimationColor : public CycledAnimation {
public:
    CycledAnimationColor(scene::DisplayObject& target, scene::Color fromColor, scene::Color toColor, double time,
                         EaseFunction ease = Ease::sineInOut)
        : CycledAnimation(tint(target, fromColor), tint(target, toColor), time, ease)
    {}

private:
    static TweenProperties tint(scene::DisplayObject& target, scene::Color end)
    {
        return prop::color(
            target, "color", [&target] { return target.color(); },
            [&target](unsigned color) { target.setColor(color); }, end);
    }
};

} // namespace fc::ui
