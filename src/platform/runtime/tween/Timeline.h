#pragma once

#include "platform/runtime/tween/Tween.h"

namespace fc::inline runtime {

/// Plays animations in sequence. Each step begins at the timeline's end so far plus its offset, so a negative offset
/// makes steps overlap. A timeline starts at the next tick, and only runs forwards.
class Timeline final : public Animation {
public:
    static std::shared_ptr<Timeline> make(const TweenOptions& options = {});

    Timeline& to(double duration, TweenProperties properties, const TweenOptions& options = {}, double offset = 0);
    /// Instant steps.
    Timeline& set(TweenProperties properties, double offset = 0);
    Timeline& call(Owner owner, std::function<void()> call, double offset = 0);
    Timeline& wait(double duration);
    /// Takes a tween or another timeline off its clock and makes it a step.
    Timeline& add(std::shared_ptr<Animation> step, double offset = 0);
    /// The same, at a time counted from the timeline's beginning.
    Timeline& insert(std::shared_ptr<Animation> step, double time);

private:
    using Animation::Animation;

    void apply(double time) override;
    void rewind() override;
    bool silent() const override { return false; }
    bool orphaned() const override;
    void forEachTween(const std::function<void(Tween&)>& visit) override;

    /// In the order of their start times.
    std::vector<std::shared_ptr<Animation>> steps_;
};

} // namespace fc::inline runtime
