#pragma once

#include "foundation/meta/JsonFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fc::game {

struct Player;
class Team;

/// A footballer on sale. Prices are recruiter points.
struct Auction {
    std::string auctionId;
    std::shared_ptr<Player> player;
    /// The highest bid.
    double value = 0;
    /// How high the member will go, while leading.
    std::optional<double> valueMax;
    double endTime = 0;
    /// The leading bidder.
    std::shared_ptr<Team> team;
    /// The member is the seller.
    bool own = false;
    /// The member has bid.
    bool followed = false;

    /// Milliseconds left.
    double relativeTime() const;
    bool finished() const { return relativeTime() <= 0; }

    std::string toString() const { return "[Auction #" + auctionId + "]"; }
    static const JsonTable<Auction>& jsonTable();
};

/// What a listing of auctions asks for; by default, all.
struct AuctionFilter {
    std::vector<std::string> posts;
    std::optional<double> quality;

    void reset() { *this = {}; }
    /// Joined by commas.
    std::optional<std::string> getPosts() const;
    std::optional<double> getQuality() const;
    Value toJSON() const;
};

} // namespace fc::game
