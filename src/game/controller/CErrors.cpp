#include "game/controller/CErrors.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fc::game {

bool CErrors::isBehindServer(const Err& error, std::string_view path)
{
    const std::string type = getErrorType(error);
    // The member is in no guild on the server, or, as he asks to join, found or enter one, already in one: another
    // device of his has left, joined or founded one. Of an invitation or an acceptance, "already a member" speaks of
    // the other player, whose guild this device never showed.
    if (type == "guild.noGuild")
        return true;
    if (type == "guild.alreadyMember")
        return path == "/guilds" || path == "/guilds/join" || path == "/guilds/request";
    // Not "challenge.moved": the ladder is every club's, and another one taking a rung changes nothing of this one.
    static constexpr std::array<std::string_view, 21> types = {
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
        "challenge.noneLeft",
        "offer.taken",
    };
    return std::ranges::find(types, std::string_view(type)) != types.end();
}

} // namespace fc::game
