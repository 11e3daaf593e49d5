#include "game/controller/match/Timeouts.h"

namespace fc::game {

void Timeouts::advancePending(double elapsed)
{
    // By index, since a callback may grow the list.
    for (std::size_t i = 0; i < pending_.size();) {
        pending_[i].time -= elapsed;
        if (pending_[i].time <= 0) {
            const auto callback = std::move(pending_[i].callback);
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            if (callback)
                callback();
        } else {
            ++i;
        }
    }
}

void Timeouts::clear()
{
    // The entries run out by themselves, which keeps the index of a walk in progress valid.
    for (Timeout& timeout : pending_)
        timeout.callback = nullptr;
}

} // namespace fc::game
