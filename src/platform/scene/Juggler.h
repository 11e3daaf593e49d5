#pragma once

#include "platform/runtime/Subscription.h"

#include <functional>
#include <vector>

namespace fc::inline runtime {
class TweenClock;
}

namespace fc::scene {

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// A clock that moves only when it is advanced: the host's by the frames, any other by its owner. Times are seconds.
/// What is added during an advance waits for the next one.
class Juggler final : public Animatable {
public:
    using Task = std::function<void()>;

    Juggler();
    ~Juggler() override;

    /// The object is held weakly, and once however often it is added.
    void add(const std::shared_ptr<Animatable>& object);
    void remove(const Animatable& object);
    bool contains(const Animatable& object) const;

    /// A delay of 0 means the next advance.
    Subscription delayCall(Owner owner, double delay, Task task);
    /// The first call is one interval from now, and an advance makes at most one. A count of 0 means without end.
    Subscription repeatCall(Owner owner, double interval, Task task, int count = 0);
    /// The clock for tweens that should move with this juggler.
    TweenClock& tweens() { return *tweens_; }

    /// Removes every object, call and tween.
    void purge();

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }

private:
    struct Call;

    void runCall(Call& call);

    std::vector<std::weak_ptr<Animatable>> objects_;
    std::vector<std::shared_ptr<Call>> calls_;
    std::unique_ptr<TweenClock> tweens_;
    double elapsed_ = 0;
};

} // namespace fc::scene
