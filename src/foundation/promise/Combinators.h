#pragma once

#include "foundation/promise/Promise.h"

#include <map>
#include <tuple>

// Promises of many promises. Where the list is itself still to come, call these from its `then`.
namespace fc::inline foundation {

/// The values in the order of the list, or the first failure.
template <class T>
requires(!std::is_void_v<T>) Promise<std::vector<T>> all(const std::vector<Promise<T>>& promises)
{
    // The handlers must not hold the promises that hold them: a list that stays pending would never be freed.
    const auto slots = std::make_shared<std::vector<std::optional<T>>>(promises.size());
    std::vector<Promise<>> filled;
    for (std::size_t i = 0; i < promises.size(); ++i)
        filled.push_back(promises[i].then(Owner::forever(), [slots, i](const T& value) { (*slots)[i] = value; }));
    return all(filled).then(Owner::forever(), [slots] {
        std::vector<T> values;
        for (auto& slot : *slots)
            values.push_back(std::move(*slot));
        return values;
    });
}

/// The values under the keys of their promises.
template <class T>
Promise<std::map<std::string, T>> all(const std::map<std::string, Promise<T>>& promises)
{
    std::vector<std::string> keys;
    std::vector<Promise<T>> list;
    for (const auto& [key, promise] : promises) {
        keys.push_back(key);
        list.push_back(promise);
    }
    return all(list).then(Owner::forever(), [keys](const std::vector<T>& results) {
        std::map<std::string, T> values;
        for (std::size_t i = 0; i < keys.size(); ++i)
            values.emplace(keys[i], results[i]);
        return values;
    });
}

/// The first `howMany` values in the order of their coming. It fails once that many can no longer come.
template <class T>
Promise<std::vector<T>> some(const std::vector<Promise<T>>& promises, std::size_t howMany)
{
    const Err tooFew("Too few Promises were resolved.", {}, Err::Kind::exception);
    if (promises.size() < howMany)
        return rejectedWith(tooFew);
    if (howMany == 0)
        return {};

    const Deferred<std::vector<T>> result;
    const auto values = std::make_shared<std::vector<T>>();
    const auto spare = std::make_shared<std::size_t>(promises.size() - howMany);
    const auto collect = [=](const T& value) {
        values->push_back(value);
        if (values->size() == howMany)
            result.resolve(*values);
    };
    const auto miss = [=] {
        if ((*spare)-- == 0)
            result.reject(tooFew);
    };
    for (const auto& promise : promises)
        promise.then(Owner::forever(), collect, miss);
    return result.promise();
}

/// The first value to come.
template <class T>
Promise<T> any(const std::vector<Promise<T>>& promises)
{
    return some(promises, 1)
        .then(
            Owner::forever(), [](const std::vector<T>& values) { return values.front(); },
            []() -> T { throw Err("No Promises were resolved.", {}, Err::Kind::exception); });
}

/// Calls `function(value, index)` for each value as it comes, and gives the results in the order of the list.
template <class T, class F>
auto mapAll(const Owner& owner, const std::vector<Promise<T>>& promises, F function)
{
    using Mapped = typename fc::promises::Unwrapped<std::invoke_result_t<F, const T&, std::size_t>>::type;
    std::vector<Promise<Mapped>> mapped;
    for (std::size_t i = 0; i < promises.size(); ++i)
        mapped.push_back(promises[i].then(owner, [function, i](const T& value) { return function(value, i); }));
    return all(mapped);
}

/// Calls `function(accumulated, value, index)` for one value after another; it may give a promise.
template <class T, class Result, class F>
Promise<Result> reduceAll(const Owner& owner, const std::vector<Promise<T>>& promises, F function,
                          Promise<Result> accumulated, std::size_t first = 0)
{
    for (std::size_t i = first; i < promises.size(); ++i) {
        accumulated = accumulated.then(owner, [owner, function, next = promises[i], i](const Result& soFar) {
            return next.then(owner, [function, soFar, i](const T& value) { return function(soFar, value, i); });
        });
    }
    // A failure anywhere in the list rejects at once, without waiting for its turn.
    const Deferred<Result> result;
    for (const auto& promise : promises)
        promise.otherwise(Owner::forever(), [result](const Err& reason) { result.reject(reason); });
    result.resolve(accumulated);
    return result.promise();
}

/// The same, starting from the first value.
template <class T, class F>
Promise<T> reduceAll(const Owner& owner, const std::vector<Promise<T>>& promises, F function)
{
    return promises.empty() ? Promise<T>() : reduceAll(owner, promises, function, promises.front(), 1);
}

/// Turns a function of several arguments into a handler for a promise of a tuple.
template <class F>
auto spread(F function)
{
    return [function](const auto& values) { return std::apply(function, values); };
}

} // namespace fc::inline foundation
