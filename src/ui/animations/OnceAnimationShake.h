#pragma once

#include "platform/scene/DisplayObject.h"
#include "ui/animations/BaseAnimation.h"

namespace fc::ui {

/// Shakes sideways, less and less, around where the target stands when it is played. It stops itself, so it can be
/// played again; playing it meanwhile does nothing.
class OnceAnimationShake : public OnceAnimation {
public:
    explicit OnceAnimationShake(scene::DisplayObject& target, double time = 0.3, double maxOffsetX = 30,
                                int iterations = 5, EaseFunction ease = Ease::quadOut);

    std::shared_ptr<Animation> play() override;

    double maxOffsetX;
    int iterations;

private:
    TweenProperties at(double x) const;

    TweenProperty x_;
};

} // namespace fc::ui
