#pragma once

#include "foundation/meta/JsonFwd.h"

#include <array>
#include <string_view>

namespace fc::game {

/// The rules of a squad.
struct DataTeam {
    /// From the goalkeeper to the attacker, which is how substitutes are listed.
    static constexpr std::array<std::string_view, 6> posts{"G", "D", "DM", "M", "AM", "A"};

    explicit DataTeam(const Value& data);

    /// -1 for an unknown post.
    static int postIndex(std::string_view post);
    /// `quality` is attack plus defence.
    int trainingCost(double quality, double trainings) const;

    /// On the pitch.
    int nbPlayers;
    int minAge;
    int maxAge;
    double trainingCostMin;
    double trainingCostBase;
    double trainingCostRate;
    double trainingCostCaracRate;
    /// Recruiter points that it costs to put a player up for auction.
    int auctionPrice;
};

} // namespace fc::game
