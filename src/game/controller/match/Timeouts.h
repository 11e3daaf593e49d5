#pragma once

#include <functional>
#include <vector>

namespace fc::game {

/// Delayed calls in simulated time. They run in the order in which they were added, and may add and clear others.
class Timeouts {
public:
    /// Room for what a kick, a dive and a set piece leave pending, so that steps do not allocate for it.
    Timeouts() { pending_.reserve(8); }

    /// One added by a callback already loses the time of the current advance().
    void add(double delay, std::function<void()> callback) { pending_.push_back({delay, std::move(callback)}); }
    void advance(double elapsed)
    {
        // Most steps have nothing pending.
        if (!pending_.empty())
            advancePending(elapsed);
    }
    void clear();

private:
    struct Timeout {
        double time;
        std::function<void()> callback;
    };

    void advancePending(double elapsed);

    std::vector<Timeout> pending_;
};

} // namespace fc::game
