#pragma once

#include "foundation/promise/Promise.h"
#include "platform/runtime/Callback.h"

#include <optional>

namespace fc::ui {

/// What a button does: a callback that returns either a promise or nothing. `{this, [this] { return save(); }}`,
/// `{this, [this] { close(); }}` and a Callback field all convert to it.
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
    Action(Owner owner, F function) : callback_(std::move(owner), adapt(std::move(function)))
    {}

    template <class Result>
    Action(Callback<Result()> callback)
    {
        if (callback)
            callback_ = {Owner::forever(), adapt(std::move(callback))};
    }

    explicit operator bool() const { return static_cast<bool>(callback_); }
    /// The promise of the work that was started, if the callback gave one.
    std::optional<Promise<>> operator()() const { return callback_(); }

private:
    template <class F>
    static std::function<std::optional<Promise<>>()> adapt(F function)
    {
        return [function = std::move(function)]() mutable -> std::optional<Promise<>> {
            if constexpr (std::is_convertible_v<std::invoke_result_t<F&>, std::optional<Promise<>>>) {
                return function();
            } else {
                function();
                return std::nullopt;
            }
        };
    }

    Callback<std::optional<Promise<>>()> callback_;
};

} // namespace fc::ui
