#pragma once

#include "foundation/promise/Promise.h"

#include <memory>
#include <vector>

namespace fc::game {

struct Auction;
class Building;

/// The local notifications that call the player back.
class Reminders {
public:
    virtual ~Reminders() = default;

    /// A work has begun; a builder has become idle.
    virtual Promise<> building(const Building& building) = 0;
    virtual Promise<> buildingNotStarted() = 0;
    /// A work has ended or been given up: the reminder follows the work that ends first among those left.
    virtual void updateBuildings() = 0;
    virtual void updateAuction(const std::vector<std::shared_ptr<Auction>>& auctions) = 0;
    /// The attempts at league matches have changed.
    virtual void updateJuniorMatch() = 0;
};

} // namespace fc::game
