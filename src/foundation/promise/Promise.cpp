/*
 * Builds a timed promise and a joint one on the loop and on Deferred.
 */
#include "foundation/promise/Promise.h"

#include "platform/runtime/Loop.h"

namespace fc::inline foundation {

Promise<> delay(double milliseconds)
{
    const Deferred<> deferred;
    Loop::current().after(Owner::forever(), milliseconds, [deferred] { deferred.resolve(); });
    return deferred.promise();
}

Promise<> all(const std::vector<Promise<>>& promises)
{
    return resolved().then(Owner::forever(), [promises] {
        const Deferred<> result;
        // With three promises this goes 3, 2, 1, 0 and the last resolves the result; a failed one
        // never counts down, so zero is then out of reach.
        const auto remaining = std::make_shared<std::size_t>(promises.size());
        const auto countDown = [result, remaining] {
            if (--*remaining == 0)
                result.resolve();
        };
        for (const auto& promise : promises)
            promise.then(Owner::forever(), countDown, [result](const Err& reason) { result.reject(reason); });
        return promises.empty() ? resolved() : result.promise();
    });
}

} // namespace fc::inline foundation
