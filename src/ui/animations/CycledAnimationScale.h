/*
 * Swings an object's scale between two values that can be changed after construction.
 */
#pragma once

#include "platform/scene/DisplayObject.h"
#include "ui/animations/CycledAnimation.h"

namespace fc::ui {

/// Pulses between two scales.
class CycledAnimationScale : public CycledAnimation {
public:
    CycledAnimationScale(scene::DisplayObject& target, double fromScale, double toScale, double time,
                         EaseFunction ease = Ease::sineInOut)
        : CycledAnimation(prop::scale(target, fromScale), prop::scale(target, toScale), time, ease)
    {}

    /// A running swing stays as it is.
    void setFromScale(double scale) { aim(from, scale); }
    void setToScale(double scale) { aim(to, scale); }

private:
    // Rewrites the stored end values only: a new `from` shows at the next stop(), a new `to` when
    // play() next builds a tween after a stop().
    static void aim(TweenProperties& scales, double scale)
    {
        for (TweenProperty& axis : scales.list)
            axis.end = scale;
    }
};

} // namespace fc::ui
