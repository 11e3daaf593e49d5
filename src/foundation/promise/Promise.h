#pragma once

#include "foundation/promise/Resolver.h"

#include <type_traits>

namespace fc::inline foundation {

template <class T = void>
class Promise;

namespace promises {

template <class T>
struct Unwrapped {
    using type = T;
};
template <class T>
struct Unwrapped<Promise<T>> {
    using type = T;
};

/// Calls a handler with the argument, or with none if that is what it declares.
template <class F, class Argument>
decltype(auto) offer(F& handler, const Argument& argument)
{
    if constexpr (std::is_invocable_v<F&, const Argument&>)
        return handler(argument);
    else
        return handler();
}

/// The argument of a handler: a promise's value, or its reason when T is Err.
template <class T, class F>
decltype(auto) call(F& handler, const Resolver& settled)
{
    if constexpr (std::is_void_v<T>)
        return handler();
    else if constexpr (std::is_same_v<T, Err>)
        return offer(handler, settled.reason());
    else
        return offer(handler, *std::any_cast<T>(&settled.value()));
}

template <class T, class F>
using Returned = std::decay_t<decltype(call<T>(std::declval<F&>(), std::declval<const Resolver&>()))>;

/// What the promise derived from a handler holds.
template <class T, class F>
using Result = typename Unwrapped<Returned<T, F>>::type;

/// Wraps a handler whose argument is T, for a derived promise that holds To.
template <class T, class To, class F>
Resolver::Handler erase(F handler)
{
    return [handler = std::move(handler)](Resolver& settled) mutable -> std::any {
        if constexpr (!std::is_same_v<Returned<T, F>, Result<T, F>>) {
            return Promise<To>(call<T>(handler, settled)).resolver();
        } else if constexpr (std::is_void_v<To>) {
            call<T>(handler, settled);
            return {};
        } else {
            return To(call<T>(handler, settled));
        }
    };
}

} // namespace promises

/// What a handler returns, and any function that gives a promise can return, to fail: `return rejectedWith("x");`.
struct Rejection {
    Err reason;
};

/// A handle on a value that will come, or on the Err that comes instead. Promise<> carries no value, and any promise
/// converts to it.
///
/// Handlers never run inside the call that settles a promise or registers them, but from the loop's callback queue.
/// A handler takes the value (or the Err), or nothing; it returns nothing, a value or a promise; throwing rejects.
/// When a handler's owner is gone it is dropped, and the rest of its chain stays pending.
template <class T>
class Promise {
public:
    /// Already fulfilled, with a default value. This is what a Callback that is not set gives.
    Promise() requires std::is_void_v<T> || std::is_default_constructible_v<T> : resolver_(Resolver::make())
    {
        if constexpr (std::is_void_v<T>)
            resolver_->resolve({});
        else
            resolver_->resolve(T());
    }
    Promise(Rejection rejection) : resolver_(Resolver::make()) { resolver_->reject(std::move(rejection.reason)); }
    template <class U>
    requires std::is_void_v<T> Promise(const Promise<U>& other) : resolver_(other.resolver()) {}
    explicit Promise(Resolver::Ptr resolver) : resolver_(std::move(resolver)) {}

    /// Never settles. An operation that reboots the game returns one, so that its chain stops.
    static Promise endless() { return Promise(Resolver::make()); }

    bool completed() const { return resolver_->completed(); }
    bool resolved() const { return resolver_->resolved(); }
    bool rejected() const { return resolver_->rejected(); }
    double currentProgress() const { return resolver_->currentProgress(); }
    /// The outcome of a promise that is known to be resolved, or rejected.
    template <class U = T>
    const U& value() const
    {
        return std::any_cast<const U&>(resolver_->value());
    }
    const Err& reason() const { return resolver_->reason(); }

    template <class F>
    auto then(Owner owner, F onFulfilled) const
    {
        using To = promises::Result<T, F>;
        return Promise<To>(resolver_->then(std::move(owner), promises::erase<T, To>(std::move(onFulfilled))));
    }

    template <class F, class G>
    auto then(Owner owner, F onFulfilled, G onRejected) const
    {
        using To = promises::Result<T, F>;
        return Promise<To>(resolver_->then(std::move(owner), promises::erase<T, To>(std::move(onFulfilled)),
                                           promises::erase<Err, To>(std::move(onRejected))));
    }

    /// A handler that returns recovers the chain; to pass the failure on, it throws it. One that gives no value makes
    /// the derived promise a Promise<>.
    template <class G>
    auto otherwise(Owner owner, G onRejected) const
    {
        using To = std::conditional_t<std::is_void_v<promises::Result<Err, G>>, void, T>;
        return Promise<To>(resolver_->then(std::move(owner), {}, promises::erase<Err, To>(std::move(onRejected))));
    }

    template <class F>
    auto success(Owner owner, F onSuccess) const
    {
        return then(std::move(owner), std::move(onSuccess));
    }

    /// Calls the handler on either outcome, and goes on with its result: a failure is swallowed.
    template <class F>
    auto after(Owner owner, F onAfter) const
    {
        return Promise<>(*this).then(std::move(owner), onAfter, onAfter);
    }

    /// Calls the handler on either outcome, and passes the outcome on.
    Promise always(Owner owner, std::function<void()> onCompleted) const
    {
        return Promise(resolver_->always(std::move(owner), std::move(onCompleted)));
    }

    /// Progress handlers run inside the call that reports it, and get 1 on fulfilment. Progress is not passed down.
    Promise onProgress(Owner owner, std::function<void(double)> handler) const
    {
        return Promise(resolver_->then(std::move(owner), {}, {}, std::move(handler)));
    }

    /// Replaces the value.
    template <class U>
    auto thenReturn(U value) const
    {
        return then(Owner::forever(), [value = std::move(value)] { return value; });
    }

    /// Passes the value on after a pause, and a failure at once.
    Promise wait(double milliseconds) const { return Promise(resolver_->wait(milliseconds)); }
    /// Follows this promise, or fails with "Promise timed out.".
    Promise timeout(double milliseconds) const { return Promise(resolver_->timeout(milliseconds)); }
    /// Fulfils whatever the outcome.
    Promise<> silent() const { return Promise<>(resolver_->silent()); }
    /// Tells the promise loggers of the outcome, and passes it on.
    Promise log(std::string category, std::string identifier = {}) const
    {
        return Promise(resolver_->log(std::move(category), std::move(identifier)));
    }
    /// Makes a failure an uncaught error. Otherwise a failure that nobody handles is silent.
    void done() const { resolver_->done(); }
    /// Rejects this promise if it is pending. Its producer is not told.
    void cancel(std::string reason) const { resolver_->reject({std::move(reason), {}, Err::Kind::cancellation}); }

    const Resolver::Ptr& resolver() const { return resolver_; }
    template <class U>
    bool operator==(const Promise<U>& other) const
    {
        return resolver_ == other.resolver();
    }

private:
    Resolver::Ptr resolver_;
};

/// The producer's handle on a promise. Copies share it, so a lambda captures one by value.
template <class T = void>
class Deferred {
public:
    Promise<T> promise() const { return Promise<T>(resolver_); }

    void resolve() const requires std::is_void_v<T> { resolver_->resolve({}); }
    template <class U = T>
    requires(!std::is_void_v<T>) void resolve(std::type_identity_t<U> value) const
    {
        resolver_->resolve(std::move(value));
    }
    /// Follows the other promise, unless this one is settled first.
    void resolve(const Promise<T>& other) const { resolver_->resolve(other.resolver()); }
    void reject(Err reason) const { resolver_->reject(std::move(reason)); }
    void progress(double progress) const { resolver_->progress(progress); }

private:
    Resolver::Ptr resolver_ = Resolver::make();
};

inline Promise<> resolved()
{
    return {};
}

template <class T>
Promise<T> resolvedWith(T value)
{
    const Deferred<T> deferred;
    deferred.resolve(std::move(value));
    return deferred.promise();
}

inline Rejection rejectedWith(Err reason)
{
    return {std::move(reason)};
}

/// Fulfils after the time, and never inside the call.
Promise<> delay(double milliseconds);

/// Fulfils once every promise has, and rejects with the first failure. Combinators.h has the forms that keep values.
Promise<> all(const std::vector<Promise<>>& promises);

} // namespace fc::inline foundation
