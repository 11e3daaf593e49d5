#pragma once

#include <functional>
#include <vector>

namespace fc::game {

/// Delayed calls in simulated time. They run in the order in which they were added, and may add and clear others.
class Timeouts {
public:
    /// One added by a callback already loses the time of the current advance().
    void add(double delay, std::function<void()> callback) { pending_.push_back({delay, std::move(callback)}); }
    void advance(double elapsed);
    void clear();

private:
    struct Timeout {
        double time;
        std::function<void()> callback;
    };

    std::vector<Timeout> pending_;
};

} // namespace fc::game
