#pragma once

#include "platform/runtime/Lifetime.h"

namespace fc::inline runtime {

/// One registered callback, as its source (a signal, the loop, a tween clock) holds it.
struct Registration {
    Owner owner;
    bool ended = false;

    bool live() const { return !ended && owner.alive(); }
};

/// The handle of a listener or a timer. It may be ignored or destroyed, which leaves the callback in place until its
/// owner goes; cancelling it or assigning over it ends the callback early.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Registration> registration) : registration_(std::move(registration)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            registration_ = std::move(other.registration_);
        }
        return *this;
    }

    void cancel() noexcept
    {
        if (const auto registration = registration_.lock())
            registration->ended = true;
        registration_.reset();
    }

    /// Whether the callback can still be called. A one-shot callback is no longer active once it has begun.
    bool active() const
    {
        const auto registration = registration_.lock();
        return registration && registration->live();
    }

private:
    std::weak_ptr<Registration> registration_;
};

} // namespace fc::inline runtime
