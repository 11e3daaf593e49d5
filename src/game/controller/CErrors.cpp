#include "game/controller/CErrors.h"

#include <algorithm>
#include <array>

namespace fc::game {

namespace {

using Refusal = CErrors::Refusal;

struct Row {
    std::string_view type;
    Refusal refusal;
    /// The paths on which it means `refusal`; on the others it means `elsewhere`. Empty: on every path.
    std::array<std::string_view, 3> paths{};
    Refusal elsewhere = Refusal::mistake;
};

// Every type that the server refuses with. Its test walks the server's own list, so a type that the server gains and
// the game does not know fails there, instead of rebooting the game of a player whose other device caused it.
constexpr auto rows = std::to_array<Row>({
    {"building.notFound", Refusal::otherDevice},
    {"building.noBuilder", Refusal::otherDevice},
    {"building.alreadyUpgrading", Refusal::otherDevice},
    {"building.levelMax", Refusal::otherDevice},
    {"building.levelChanged", Refusal::otherDevice},
    {"building.slotTaken", Refusal::otherDevice},
    {"building.maxReached", Refusal::otherDevice},
    {"cities.lackPremium", Refusal::otherDevice},
    {"cities.lackFunds", Refusal::otherDevice},
    {"players.invalidPlayer", Refusal::otherDevice},
    {"players.notSubstitute", Refusal::otherDevice},
    {"players.tooFew", Refusal::otherDevice},
    {"player.badId", Refusal::fault},
    {"juniorTeam", Refusal::fault},
    {"junior.recruit.wait", Refusal::otherDevice},
    // The tactics room that the device shows, built or under way, has gone there: given up before it was finished.
    {"error.proTeamRequired", Refusal::otherDevice},
    {"training.max", Refusal::otherDevice},
    {"match.notStarted", Refusal::otherDevice},
    {"match.notFound", Refusal::otherDevice},
    {"match.noAttempt", Refusal::otherDevice},
    {"league.notFinished", Refusal::otherDevice},
    {"hcup.notFinished", Refusal::otherDevice},
    // The ladder is every club's, and another one taking a rung changes nothing of this one.
    {"challenge.moved", Refusal::mistake},
    {"challenge.noneLeft", Refusal::otherDevice},
    {"offer.taken", Refusal::otherDevice},
    // The free first name given there; the rename asks again at the server's price.
    {"member.priceChanged", Refusal::otherDevice},
    {"already_validated", Refusal::pipeline},
    {"guild.noGuild", Refusal::otherDevice},
    // A chat message that the server would not take. Every guild refusal is a warning, never a reboot.
    {"guild.invalid", Refusal::mistake},
    {"guild.notFound", Refusal::mistake},
    // As he asks to join, found or enter one, already in one: another device of his has joined or founded it. Of an
    // invitation or an acceptance, it speaks of the other player, whose guild this device never showed.
    {"guild.alreadyMember", Refusal::otherDevice, {"/guilds", "/guilds/join", "/guilds/request"}},
    {"guild.full", Refusal::mistake},
    // The member's own title may have been handed on there.
    {"guild.rights", Refusal::otherDevice},
    {"guild.lackMoney", Refusal::otherDevice},
    {"guild.invitationRequired", Refusal::mistake},
    {"guild.pointsRequired", Refusal::mistake},
    {"guild.noRequests", Refusal::mistake},
    // A member kicked, or an applicant taken in, there; invited here, a club that nobody plays.
    {"guild.unknownPlayer", Refusal::otherDevice, {"/guilds/rights", "/guilds/accept"}},
    {"guild.lastChief", Refusal::mistake},
    // Money asked of the guild, or given to a request, there.
    {"guild.askTooSoon", Refusal::otherDevice},
    {"guild.giveTooSoon", Refusal::otherDevice},
    // Given in full or ended meanwhile, by the other members.
    {"guild.askClosed", Refusal::mistake},
    {Err::INVALID_DATA, Refusal::fault},
    {Err::NOT_FOUND, Refusal::fault},
    {Err::UNKNOWN_ERROR, Refusal::fault},
    {Err::SESSION_EXPIRED, Refusal::pipeline},
    {Err::REQUEST_EXPIRED, Refusal::pipeline},
    {Err::SERVER_REBOOTING, Refusal::pipeline},
    {Err::SERVER_CANNOT_SAVE, Refusal::pipeline},
    {Err::BAD_LOGIN, Refusal::pipeline},
    {Err::PAYMENT_INVALID_RECEIPT, Refusal::pipeline},
    {Err::PAYMENT_PACK_ALREADY_BOUGHT, Refusal::pipeline},
});

} // namespace

std::optional<CErrors::Refusal> CErrors::refusalOf(std::string_view type, std::string_view path)
{
    const auto row = std::ranges::find(rows, type, &Row::type);
    if (row == rows.end())
        return std::nullopt;
    if (row->paths.front().empty() || (!path.empty() && std::ranges::find(row->paths, path) != row->paths.end()))
        return row->refusal;
    return row->elsewhere;
}

} // namespace fc::game
