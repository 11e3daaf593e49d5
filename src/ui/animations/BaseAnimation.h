#pragma once

#include "platform/runtime/tween/Tween.h"

namespace fc::ui {

/// A tween that its owner keeps, to play, pause and stop at will. Both lists name end values: those that stop() puts
/// back, and those that play() moves to from wherever they stand. Times are seconds.
class BaseAnimation : public Lifetime {
public:
    BaseAnimation(TweenProperties from, TweenProperties to, double time = 1, EaseFunction ease = Ease::quadOut);
    BaseAnimation(const BaseAnimation&) = delete;
    BaseAnimation& operator=(const BaseAnimation&) = delete;
    virtual ~BaseAnimation() = default;

    /// Starts or resumes. One that has run to its end plays again only after stop().
    virtual std::shared_ptr<Animation> play();
    virtual void stop();
    void pause();
    bool playing() const { return tween && !tween->paused(); }

    TweenProperties from;
    TweenProperties to;
    double time;
    TweenOptions options;
    /// Null while stopped.
    std::shared_ptr<Animation> tween;
};

/// One that plays once, and plays to its end even when the object is not kept.
using OnceAnimation = BaseAnimation;

} // namespace fc::ui
