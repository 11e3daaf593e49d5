#pragma once

#include "foundation/promise/Promise.h"

#include <memory>
#include <vector>

namespace fc::game {

struct Auction;
class Building;

/// The local notifications that call the player back. These plan none.
class Reminders {
public:
    virtual ~Reminders() = default;

    /// A work has begun; a builder has become idle.
    virtual Promise<> building(const Building& /*building*/) { return resolved(); }
    virtual Promise<> buildingNotStarted() { return resolved(); }
    virtual void updateAuction(const std::vector<std::shared_ptr<Auction>>& /*auctions*/) {}
    /// The attempts at league matches have changed.
    virtual void updateJuniorMatch() {}
};

} // namespace fc::game
