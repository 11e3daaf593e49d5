#pragma once

#include "platform/runtime/tween/Animation.h"
#include "platform/runtime/tween/TweenProperty.h"

namespace fc::inline runtime {

/// Moves numbers from the values that they have at its first tick to their end values:
///
///     Tween::to(0.3, {prop::y(*card, 0), prop::alpha(*card, 1)}, {.ease = Ease::backOut, .delay = 0.1});
///
/// It holds its targets weakly and completes even when they are gone. Starting one never kills another.
class Tween final : public Animation {
public:
    /// With no duration and no delay the end values apply, and it completes, before the call returns.
    static std::shared_ptr<Tween> to(double duration, TweenProperties properties, const TweenOptions& options = {});
    /// Applies the given values at once, and moves back to those that were there.
    static std::shared_ptr<Tween> from(double duration, TweenProperties properties, const TweenOptions& options = {});
    /// A timer that a shutdown kills along with the tweens. It never fires inside this call.
    static std::shared_ptr<Tween> delayedCall(Owner owner, double delay, std::function<void()> call);

    /// These three look at the loop's clock.
    static std::vector<std::shared_ptr<Tween>> tweensOf(const Lifetime& target);
    static void killTweensOf(const Lifetime& target);
    static void killTweensOf(const Lifetime& target, std::string_view property);

    bool moves(const Lifetime& target) const;
    std::optional<double> endValue(std::string_view property) const;
    /// A running tween goes on from where the property stands, and arrives on time.
    void setEndValue(std::string_view property, double end);
    /// Stops moving the target. A tween that moved nothing else is killed.
    void killTarget(const Lifetime& target);
    /// Stops moving the property. The tween completes even with none left.
    void killProperty(const Lifetime& target, std::string_view property);

private:
    friend class Timeline;
    Tween(double duration, TweenProperties properties, const TweenOptions& options);

    void apply(double time) override;
    bool silent() const override;
    bool orphaned() const override;
    void forEachTween(const std::function<void(Tween&)>& visit) override { visit(*this); }

    /// A killed property stays in the list without its owner, since a setter may kill while the list is walked.
    std::vector<TweenProperty> properties_;
    EaseFunction ease_;
    double ratio_ = 0;
};

} // namespace fc::inline runtime
