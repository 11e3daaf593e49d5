#pragma once

#include "foundation/promise/Promise.h"
#include "platform/extensions/Extension.h"

namespace fc::multiplatform {

// Extensions and providers are other people's code, so any call into them may throw.

/// Runs the call, and gives what it threw.
template <class F>
std::optional<Err> attempt(F call)
{
    try {
        call();
        return std::nullopt;
    } catch (...) {
        return Err::fromException(std::current_exception());
    }
}

/// Runs a call that gives a promise. What it throws becomes a rejection.
template <class F>
std::invoke_result_t<F> guarded(F call)
{
    try {
        return call();
    } catch (...) {
        return rejectedWith(Err::fromException(std::current_exception()));
    }
}

/// An extension's reply that settles the deferred. A failure rejects it with the failure's text.
template <class T>
auto settling(const Owner& owner, const Deferred<T>& deferred)
{
    const auto fail = [deferred](const extensions::Failure& failure) { deferred.reject(failure.text); };
    const auto succeed = [deferred](const auto&... result) { deferred.resolve(result...); };
    if constexpr (std::is_void_v<T>)
        return extensions::Reply<>{{owner, succeed}, {owner, fail}};
    else
        return extensions::Reply<T>{{owner, succeed}, {owner, fail}};
}

/// Asks an extension a question, which takes the Reply, and gives the answer as a promise.
template <class T = void, class F>
Promise<T> askExtension(const Owner& owner, F question)
{
    const Deferred<T> answer;
    if (const auto failure = attempt([&] { question(settling(owner, answer)); }))
        answer.reject(*failure);
    return answer.promise();
}

} // namespace fc::multiplatform
