#pragma once

#include <memory>

namespace fc::inline runtime {

/// The base of everything that owns callbacks. Once it is destroyed, or has called dropCallbacks(), the signals,
/// promises, timers and requests that were given it as their owner no longer call back.
class Lifetime {
public:
    Lifetime() = default;
    // Callbacks captured the original, so a copy starts with none and an assignment changes nothing.
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    /// Drops the callbacks registered so far. The object can register new ones afterwards.
    void dropCallbacks() { token_.reset(); }

private:
    friend class Owner;
    mutable std::shared_ptr<char> token_;
};

/// A weak view of a Lifetime, and the first argument of whatever takes a callback. Callers just pass `this`.
class Owner {
public:
    /// An owner that is already gone.
    Owner() = default;
    Owner(const Lifetime* lifetime)
    {
        if (!lifetime->token_)
            lifetime->token_ = std::make_shared<char>();
        token_ = lifetime->token_;
    }
    Owner(std::nullptr_t) = delete;

    /// For callbacks that capture only values and shared handles, or objects that last as long as the process.
    static Owner forever()
    {
        Owner owner;
        owner.forever_ = true;
        return owner;
    }

    bool alive() const { return forever_ || !token_.expired(); }

private:
    std::weak_ptr<char> token_;
    bool forever_ = false;
};

} // namespace fc::inline runtime
