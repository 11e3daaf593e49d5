#pragma once

#include "platform/scene/DisplayObject.h"
#include "ui/animations/CycledAnimation.h"

#include <vector>

namespace fc::ui {

/// Pulses the colour of the objects that are drawn in one: a container pulses those inside it, so that each keeps the
/// others' shading, and a text pulses as a whole, whatever it holds. A list pulses each of its objects so.
class CycledAnimationColor : public CycledAnimation {
public:
    CycledAnimationColor(scene::DisplayObject& target, scene::Color fromColor, scene::Color toColor, double time,
                         EaseFunction ease = Ease::sineInOut)
        : CycledAnimationColor(std::vector{&target}, fromColor, toColor, time, ease)
    {}
    CycledAnimationColor(const std::vector<scene::DisplayObject*>& targets, scene::Color fromColor,
                         scene::Color toColor, double time, EaseFunction ease = Ease::sineInOut);

    /// The objects that a pulse of these targets colours, in the order in which they are drawn.
    static std::vector<scene::DisplayObject*> coloured(const std::vector<scene::DisplayObject*>& targets);

private:
    static TweenProperties tint(const std::vector<scene::DisplayObject*>& objects, scene::Color end);
};

} // namespace fc::ui
