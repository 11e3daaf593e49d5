#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Subscription.h"

#include <vector>

namespace fc::inline runtime {

/// The listener list that every Signal shares, whatever its arguments.
class SignalBase {
public:
    SignalBase() = default;
    // Listeners belong to the object that they subscribed to, so copying a model does not copy them.
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }
    ~SignalBase() { removeAll(); }

    void remove(Subscription& subscription) { subscription.cancel(); }
    void removeAll();
    int numListeners() const;

protected:
    struct Listener : Registration {
        bool once = false;
    };
    using Call = void (*)(Listener& listener, void* context);

    Subscription attach(std::shared_ptr<Listener> listener);
    void forEachListener(Call call, void* context);

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// Calls its listeners in the order in which they were added. A listener may add or remove listeners, or destroy the
/// signal: one added during a dispatch waits for the next, and one removed is not called any more.
template <class... Args>
class Signal : public SignalBase {
public:
    /// The listener takes either all of the arguments or none.
    template <class F>
    Subscription add(Owner owner, F&& listener)
    {
        return subscribe(std::move(owner), optionally<Args...>(std::forward<F>(listener)), false);
    }

    template <class F>
    Subscription addOnce(Owner owner, F&& listener)
    {
        return subscribe(std::move(owner), optionally<Args...>(std::forward<F>(listener)), true);
    }

    void dispatch(Args... args)
    {
        auto call = [&](Listener& listener) { static_cast<Typed&>(listener).function(args...); };
        forEachListener([](Listener& listener, void* context) { (*static_cast<decltype(call)*>(context))(listener); },
                        &call);
    }

private:
    struct Typed : Listener {
        std::function<void(Args...)> function;
    };

    Subscription subscribe(Owner owner, std::function<void(Args...)> function, bool once)
    {
        auto listener = std::make_shared<Typed>();
        listener->owner = std::move(owner);
        listener->once = once;
        listener->function = std::move(function);
        return attach(std::move(listener));
    }
};

} // namespace fc::inline runtime
