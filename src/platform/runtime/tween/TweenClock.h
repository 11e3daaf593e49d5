#pragma once

#include "platform/runtime/tween/Animation.h"

#include <optional>
#include <vector>

namespace fc::inline runtime {

class Clock;

/// Owns running animations and moves them. The loop's own follows the run time, whether or not frames are drawn; a
/// private one, such as that of a match, stands still until it is advanced. Times are seconds.
class TweenClock : public Lifetime {
public:
    /// Deadlines pass through milliseconds and back, so a moment this close counts as reached.
    static constexpr double tolerance = 1e-7;

    TweenClock() = default;
    explicit TweenClock(const Clock& source) : source_(&source) {}
    TweenClock(const TweenClock&) = delete;
    TweenClock& operator=(const TweenClock&) = delete;

    double time() const;
    void advance(double seconds);
    void tick();
    /// The time in milliseconds at which the clock next needs a tick.
    std::optional<double> nextDeadline() const;

    /// The pending tweens of the target, with those inside timelines. A paused tween is off the clock.
    std::vector<std::shared_ptr<Tween>> tweensOf(const Lifetime& target) const;
    void killTweensOf(const Lifetime& target);
    /// Takes only this property out of the target's tweens, which go on and complete.
    void killTweensOf(const Lifetime& target, std::string_view property);
    /// Kills the delayed calls too.
    void killAll();

private:
    friend class Animation;
    void add(std::shared_ptr<Animation> animation);
    bool runs(const Animation& animation) const;
    void sweep();

    const Clock* source_ = nullptr;
    double time_ = 0;
    double lastTick_ = 0;
    bool ticking_ = false;
    std::vector<std::shared_ptr<Animation>> animations_;
};

} // namespace fc::inline runtime
