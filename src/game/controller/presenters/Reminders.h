#pragma once

#include "foundation/promise/Promise.h"

#include <memory>
#include <vector>

namespace fc::game {

struct Auction;

/// The local notifications that call the player back.
class Reminders {
public:
    virtual ~Reminders() = default;

    /// A work has begun, ended or been given up: the reminder follows the work that ends first, or announces the idle
    /// builders when none is left.
    virtual void updateBuildings() = 0;
    virtual void updateAuction(const std::vector<std::shared_ptr<Auction>>& auctions) = 0;
    /// The attempts at league matches or the fixtures have changed, of either team: the reminders of both teams'
    /// attempts and of the next kick-off follow.
    virtual void updateMatches() = 0;
    /// The club has been read again from the server: the works, the attempts and the fixtures may all have changed.
    virtual void updateClub() = 0;
};

} // namespace fc::game
