#pragma once

#include "platform/runtime/Lifetime.h"

#include <functional>
#include <type_traits>

namespace fc::inline runtime {

/// Lets a listener that has no use for the arguments declare none.
template <class... Args, class F>
std::function<void(Args...)> optionally(F&& function)
{
    if constexpr (std::is_invocable_v<F&, Args...>)
        return std::forward<F>(function);
    else
        return [function = std::forward<F>(function)](Args...) mutable { function(); };
}

template <class Signature = void()>
class Callback;

/// A function together with its owner, for a callback kept in a field: `{this, [this] { close(); }}`.
/// It is false while empty and once the owner is gone; calling it then does nothing and gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<Result(Args...)> function)
        : owner_(std::move(owner)), function_(std::move(function))
    {}

    explicit operator bool() const { return function_ && owner_.alive(); }

    Result operator()(Args... args) const
    {
        if (!*this)
            return Result();
        // The callback may replace itself.
        const auto function = function_;
        return function(std::forward<Args>(args)...);
    }

private:
    Owner owner_;
    std::function<Result(Args...)> function_;
};

} // namespace fc::inline runtime
