/*
 * Runs a market for footballers in which a bidder names a maximum and pays only what it took to
 * pass the next best. Lots come from two sources: sell offers a member's substitute, and list tops
 * up the market for the viewer's league level. A bid takes the member's points first, then goes
 * through challenge, which gives the loser's points back. moveMarket, registered as a catch-up,
 * makes the bot bids that are due and settles the lots that have ended. The bid and list routes
 * both answer with the current list.
 */
#include "foundation/meta/JsonTable.h"
#include "foundation/utils/ArrayUtils.h"
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "game/data/Data.h"
#include "server/core/Pushes.h"
#include "server/core/Refusals.h"
#include "server/features/Features.h"
#include "server/features/Ladder.h"
#include "server/features/Teams.h"
#include "server/model/Economy.h"
#include "server/model/Scouting.h"

namespace fc::server {

using game::Currency;
using TimeUtils::MINUTE;

namespace {

constexpr int lotsPerLevel = 12;
constexpr std::size_t mostLotsListed = 100;
constexpr double saleDuration = 60 * MINUTE;
/// A late bid leaves this long for an answer.
constexpr double extension = 5 * MINUTE;
constexpr double botBuysChance = 0.9;
constexpr double highestBid = 1e9;

/// A footballer on sale. The leader's whole maximum is held, and the price is what it took to pass the next best.
struct Lot {
    static constexpr const char* kind = "lot";

    Id id = 0;
    std::shared_ptr<game::Player> player;
    /// 0 for the market's own, which are shown to the teams of one league level.
    Id sellerId = 0;
    // Set for the market's own lots. A member's sale leaves it at 0 and is offered to every level.
    int level = 0;
    double endTime = 0;
    double price = 0;
    Id leaderId = 0;
    // When the leader is a member, these points have already been taken from him. lotJSON shows
    // the figure to nobody else.
    double leaderMax = 0;
    /// The leader as a list shows him. It is kept here because reading a whole squad for each row is slow.
    Value leader;
    std::vector<Id> followers;
    /// The one bid that a bot has planned; no time once it is made.
    double botBidTime = 0;
    double botBid = 0;

    // The index sorts lots by this time, so moveMarket selects just those with something due. Once
    // the bot's bid is cleared, the lot moves on to its end time.
    double nextEventTime() const { return botBidTime > 0 ? botBidTime : endTime; }
    Index index() const { return {0, nextEventTime()}; }
    static const JsonTable<Lot>& jsonTable()
    {
        const auto readPlayer = [](Lot& lot, const Value& json, UniqueReference*) {
            JSONUtils::fromJSON(lot.player, json);
        };
        static const auto table = JsonTable<Lot>::whole({
            {"player", readPlayer, [](const Lot& lot) { return playerJSON(*lot.player); }},
            {"sellerId", &Lot::sellerId},
            {"level", &Lot::level},
            {"endTime", &Lot::endTime},
            {"price", &Lot::price},
            {"leaderId", &Lot::leaderId},
            {"leaderMax", &Lot::leaderMax},
            {"leader", &Lot::leader},
            {"followers", &Lot::followers},
            {"botBidTime", &Lot::botBidTime},
            {"botBid", &Lot::botBid},
        });
        return table;
    }
};

/// Pays a member and tells them why. Bots need neither.
void notify(World& world, Id teamId, const Lot& lot, const char* type, double points)
{
    if (Member* member = world.find<Member>(teamId)) {
        Economy::credit(*member, {.recruiterPoints = points});
        push(world, teamId, type, Record{{"post", lot.player->post}, {"name", lot.player->name}});
    }
}

void setLeader(World& world, Lot& lot, Id teamId)
{
    const game::Team& team = *world.get<Squad>(teamId).team;
    lot.leaderId = teamId;
    lot.leader = Record{{"teamId", std::to_string(teamId)}, {"name", team.name}, {"country", team.country}};
}

/// A bid above the price, by someone who does not lead, whose points are already held. Of equal maximums the first
/// wins.
void challenge(World& world, Lot& lot, Id bidderId, double bid)
{
    // After this block bidderId and bid stand for the loser, whoever that is. Against a leader
    // with a maximum of 50, a bid of 80 takes the lead at a price of 51, and the old leader gets
    // his 50 back. A bid of 40 leaves him leading at 41, and the 40 go back to the bidder.
    if (bid > lot.leaderMax) {
        setLeader(world, lot, std::exchange(bidderId, lot.leaderId));
        std::swap(lot.leaderMax, bid);
    }
    // The cap matters for equal maximums: 50 against 50 gives a price of 50, since 51 is more than
    // the leader agreed to pay.
    lot.price = std::min(lot.leaderMax, bid + 1);
    notify(world, bidderId, lot, "auction.overbid", bid);
}

void handOver(World& world, Id teamId, const Lot& lot)
{
    // Bots have no Member record, so a player they win joins no squad and is dropped with the lot.
    if (world.find<Member>(teamId))
        world.get<Squad>(teamId).sign(lot.player);
}

void settle(World& world, const Lot& lot)
{
    // Only a member's sale can end without a leader, as stock gives its lots a bot leader from the
    // start.
    if (lot.leaderId == 0) {
        handOver(world, lot.sellerId, lot);
        notify(world, lot.sellerId, lot, "auction.finishedFail", 0);
    } else {
        lot.player->sellPrice = std::max(1, Scouting::worth(*lot.player) / 3);
        handOver(world, lot.leaderId, lot);
        // The whole maximum was held, so the part above the price goes back: a maximum of 80 at a
        // price of 51 returns 29, and the seller gets 51.
        notify(world, lot.leaderId, lot, "auction.won", lot.leaderMax - lot.price);
        notify(world, lot.sellerId, lot, "auction.finished", lot.price);
    }
    // Comes last, because lot refers to the very record that is erased.
    world.erase<Lot>(lot.id);
}

void moveMarket(World& world, const Member&)
{
    for (Lot* lot : world.select<Lot>({.to = world.now})) {
        // The time is cleared even when the price has already reached the bot's bid, so that the
        // lot is next selected for its end.
        if (std::exchange(lot->botBidTime, 0) > 0 && lot->botBid > lot->price) {
            const bool uncontested = lot->leaderId == 0;
            challenge(world, *lot, Ladder::randomBot(world), lot->botBid);
            // A lone bot pays a fair price rather than a single point.
            lot->price = uncontested ? lot->botBid : lot->price;
        }
        // After a long pause both events may be due. The bid is then made first and the lot
        // settled in the same pass.
        if (lot->endTime <= world.now)
            settle(world, *lot);
    }
}

// Callers fill in what sets the two kinds of lot apart: the seller for a sale, the level and first
// leader for the market's own.
Lot& open(World& world, std::shared_ptr<game::Player> player, double duration)
{
    Lot& lot = world.create<Lot>();
    lot.player = std::move(player);
    lot.endTime = world.now + std::floor(duration);
    if (world.random() < botBuysChance) {
        // The bot waits at least a minute and leaves the last five to others, so a lot must last
        // more than six minutes. The shortest opened here lasts ten.
        lot.botBidTime = std::floor(world.random(world.now + MINUTE, lot.endTime - extension));
        lot.botBid = std::ceil(Scouting::worth(*lot.player) * world.random(0.6, 1));
    }
    return lot;
}

Lot& stock(World& world, int level)
{
    const double rating = Scouting::usualRating(level) * world.random(1, 1.8);
    Lot& lot = open(world, Scouting::newPlayer(world, world.pick(game::DataTeam::posts), rating),
                    world.random(10, 120) * MINUTE);
    lot.level = level;
    setLeader(world, lot, Ladder::randomBot(world));
    // With price and maximum equal, any higher bid takes the lead: a worth of 1000 opens at 400,
    // and a bid of 500 then leads at 401.
    lot.price = lot.leaderMax = std::ceil(Scouting::worth(*lot.player) * 0.4);
    return lot;
}

Value lotJSON(const Member& viewer, const Lot& lot)
{
    return Record{{"auctionId", std::to_string(lot.id)},
                  {"player", playerJSON(*lot.player)},
                  {"value", lot.price},
                  {"valueMax", lot.leaderId == viewer.id ? Value(lot.leaderMax) : Value(nullptr)},
                  {"endTime", lot.endTime},
                  {"team", lot.leader},
                  {"own", lot.sellerId == viewer.id},
                  {"followed", ArrayUtils::contains(lot.followers, viewer.id)}};
}

bool passesFilter(const Request& request, const game::Player& player)
{
    return (!request.has("posts") ||
            ArrayUtils::contains(StringUtils::split(request.text("posts"), ","), player.post)) &&
           (!request.has("quality") || player.quality() >= request.number("quality", 0, highestBid));
}

Value list(Request& request)
{
    World& world = request.world;
    const Member& member = request.readMember();
    const int level = world.get<const Squad>(member.id).team->leagueLevel;
    std::vector<const Lot*> lots = world.select<const Lot>({});
    // Stock is made when someone looks: with 9 lots at this level, 3 more are opened.
    for (auto stocked = std::ranges::count(lots, level, &Lot::level); stocked < lotsPerLevel; ++stocked)
        lots.push_back(&stock(world, level));

    Value::List shown;
    for (const Lot* lot : lots) {
        // A member's own sales and the lots he follows are listed whatever the filter and the cap
        // say, so the list can grow past the limit.
        const bool concerned = lot->sellerId == member.id || ArrayUtils::contains(lot->followers, member.id);
        const bool offered = (lot->sellerId != 0 || lot->level == level) && shown.size() < mostLotsListed &&
                             passesFilter(request, *lot->player);
        if (concerned || offered)
            shown.push_back(lotJSON(member, *lot));
    }
    return Record{{"recruiterPoints", std::max(0.0, member.city.recruiterPoints())}, {"list", std::move(shown)}};
}

// A bid that another has overtaken on its way, or that comes too late, is no error: the list in the reply shows it.
Value bid(Request& request)
{
    World& world = request.world;
    Member& member = request.member();
    const double value = request.integer("value", 1, highestBid);
    Lot* lot = world.find<Lot>(request.id("auctionId"));
    if (lot && value > lot->price && lot->sellerId != member.id) {
        const bool leads = lot->leaderId == member.id;
        // A leader pays only for the rise: going from 50 to 80 costs 30. A figure below his
        // maximum costs nothing and leaves it as it was.
        Economy::spend(member, Currency::RECRUITER, leads ? std::max(0.0, value - lot->leaderMax) : value);
        if (leads)
            lot->leaderMax = std::max(lot->leaderMax, value);
        else
            challenge(world, *lot, member.id, value);
        ArrayUtils::addOnce(lot->followers, member.id);
        // With two minutes left, the end moves to five minutes from now. With twenty left, it
        // stays.
        lot->endTime = std::max(lot->endTime, world.now + extension);
    }
    return list(request);
}

Value sell(Request& request)
{
    Squad& squad = request.world.get<Squad>(request.member().id);
    // This shared pointer keeps the player alive between leaving the squad and entering the lot.
    const auto player = squad.player(request.id("playerId"));
    require(!player->isStarter(), refusals::NOT_SUBSTITUTE);
    Economy::spend(request.member(), Currency::RECRUITER, game::Data::current().team.auctionPrice);
    Teams::letGo(request.world, squad, *player);
    open(request.world, player, saleDuration).sellerId = squad.id;
    return Record();
}

} // namespace

void addAuctions(Routes& routes)
{
    routes.catchUps.push_back(moveMarket);
    routes.add("GET /auctions", list);
    routes.add("POST /auctions", bid);
    routes.add("PUT /auctions", sell);
}

} // namespace fc::server
