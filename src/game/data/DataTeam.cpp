/*
 * Reads the squad's rules from the "data" record and derives a post's rank and a training's price
 * from them.
 */
#include "game/data/DataTeam.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Value.h"

#include <algorithm>

namespace fc::game {

DataTeam::DataTeam(const Value& data)
    : nbPlayers(data["NB_PLAYERS"].toInt()),
      minAge(data["MIN_AGE"].toInt()),
      maxAge(data["MAX_AGE"].toInt()),
      trainingCostMin(data["trainingCostMin"].toNumber()),
      trainingCostBase(data["trainingCostBase"].toNumber()),
      trainingCostRate(data["trainingCostRate"].toNumber()),
      trainingCostCaracRate(data["trainingCostCaracRate"].toNumber()),
      auctionPrice(data["auctionPrice"].toInt())
{}

int DataTeam::postIndex(std::string_view post)
{
    const auto found = std::ranges::find(posts, post);
    return found == posts.end() ? -1 : static_cast<int>(found - posts.begin());
}

// A weighted sum, never below the minimum. With rates of 2 for quality and 5 for trainings and a
// base of 10, quality 40 after 3 trainings costs 80 + 15 + 10 = 105.
int DataTeam::trainingCost(double quality, double trainings) const
{
    const double cost = quality * trainingCostCaracRate + trainings * trainingCostRate + trainingCostBase;
    return toInt32(maxOrNaN(cost, trainingCostMin));
}

} // namespace fc::game
