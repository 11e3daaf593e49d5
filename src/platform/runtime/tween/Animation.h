#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/tween/Ease.h"

#include <memory>
#include <string_view>

namespace fc::inline runtime {

class Tween;
class TweenClock;

struct TweenOptions {
    static constexpr int endless = -1;

    EaseFunction ease = Ease::quadOut;
    double delay = 0;
    /// How many more times it plays, or `endless`.
    int repeat = 0;
    double repeatDelay = 0;
    /// Every second play of a tween runs backwards.
    bool yoyo = false;
    bool paused = false;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onRepeat;
    Callback<> onComplete;
    /// The loop's own unless another is given.
    TweenClock* clock = nullptr;
};

/// What a Tween and a Timeline share. The clock owns an animation while it runs, so a caller keeps one only to control
/// it. Times are seconds.
class Animation : public std::enable_shared_from_this<Animation> {
public:
    virtual ~Animation() = default;

    /// These may be read and replaced at any time, also from inside themselves.
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onRepeat;
    Callback<> onComplete;

    /// Of one play.
    double duration() const { return duration_; }
    double delay() const { return delay_; }
    /// Of all plays, without the delay; infinite for an endless animation.
    double totalDuration() const;
    /// How far the current play has come in time, from 0 to 1.
    double progress() const { return progress_; }

    bool paused() const { return paused_; }
    bool completed() const { return state_ == State::completed; }
    /// Neither completed nor killed. It may be paused, or waiting for its delay.
    bool pending() const { return state_ == State::pending; }

    void pause();
    void resume();
    /// Plays again from the same start values, also after it has ended.
    void restart(bool withDelay = false);
    /// Applies the end values and fires completion before it returns.
    void jumpToEnd();
    /// Stops where it stands and fires nothing.
    void kill();

protected:
    Animation(double duration, const TweenOptions& options);

    /// Puts the animation on its clock, and gives it back.
    template <class T>
    static std::shared_ptr<T> started(std::shared_ptr<T> animation)
    {
        animation->schedule(animation->delay_);
        return animation;
    }

    /// Shows the given moment of one play.
    virtual void apply(double time) = 0;
    /// Called before the animation plays again.
    virtual void rewind() {}
    /// Whether nothing is to be seen or heard of it before it ends.
    virtual bool silent() const = 0;
    /// Whether all that it moved is gone.
    virtual bool orphaned() const = 0;
    virtual void forEachTween(const std::function<void(Tween&)>& visit) = 0;

    /// Shows the moment that lies `elapsed` after the delay.
    void render(double elapsed);

    double duration_;

private:
    friend class Timeline;
    friend class TweenClock;
    enum class State { pending, completed, killed };

    void schedule(double delay);
    void reset();

    double delay_;
    int repeat_;
    double repeatDelay_;
    bool yoyo_;
    bool paused_;

    State state_ = State::pending;
    bool begun_ = false;
    double play_ = 0;
    double progress_ = 0;
    /// Counts resets, so that a render notices when a callback has restarted the animation.
    unsigned generation_ = 0;

    /// Null inside a timeline.
    TweenClock* clock_;
    Owner clockAlive_;
    bool onClock_ = false;
    double startTime_ = 0;
    double pausedAt_ = 0;
};

} // namespace fc::inline runtime
