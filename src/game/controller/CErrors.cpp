#include "game/controller/CErrors.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fc::game {

bool CErrors::isBehindServer(const Err& error)
{
    static constexpr std::array<std::string_view, 22> types = {
        "building.alreadyUpgrading",
        "building.levelChanged",
        "building.levelMax",
        "building.maxReached",
        "building.noBuilder",
        "building.notFound",
        "building.slotTaken",
        "cities.lackFunds",
        "cities.lackPremium",
        "training.max",
        "players.invalidPlayer",
        "players.notSubstitute",
        "players.tooFew",
        "junior.recruit.wait",
        "match.notFound",
        "match.notStarted",
        "match.noAttempt",
        "league.notFinished",
        "hcup.notFinished",
        "challenge.moved",
        "challenge.noneLeft",
        "offer.taken",
    };
    const std::string type = getErrorType(error);
    return std::ranges::find(types, std::string_view(type)) != types.end();
}

} // namespace fc::game
