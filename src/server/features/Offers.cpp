#include "server/features/Offers.h"
#include "server/core/Refusals.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "game/model/city/Reward.h"
#include "platform/runtime/Crypto.h"
#include "platform/runtime/Json.h"
#include "server/core/Pushes.h"
#include "server/features/Features.h"
#include "server/model/Economy.h"
#include "server/model/Scouting.h"
#include "server/model/Squad.h"

#include <algorithm>

namespace fc::server {
namespace {

using TimeUtils::MINUTE;

/// Below this level of the stadium, the player is left to learn the game.
constexpr int firstLevel = 3;

struct PackKind {
    std::string_view name;
    const char* productId;
    /// What a currency pack holds for each level of the stadium. Money goes by the banks' capacity instead.
    double amountPerLevel = 0;
};

constexpr PackKind catalogue[] = {{"money", "club.mplay_4.99usd"},
                                  {"player", "club.mplay_player_9.99usd"},
                                  {"trainingPoints", "club.mplay_4.99usd", 500},
                                  {"junior", "club.mplay_player_4.99usd"},
                                  {"heals", "club.mplay_0.99usd", 20},
                                  {"recruiterPoints", "club.mplay_4.99usd", 100}};

constexpr double packDuration = TimeUtils::DAY;
constexpr double pauseAfterPurchase = TimeUtils::HOUR;
constexpr double packMoneyShare = 2;
/// Of the usual rating at the team's level.
constexpr double starRating = 1.4;
/// A purchase may be verified long after its pack has ended.
constexpr std::size_t packsRemembered = 12;

constexpr double shortestFlightPause = 15 * MINUTE;
constexpr double longestFlightPause = 45 * MINUTE;
constexpr double helicopterStay = 2 * MINUTE;
constexpr double giftMoneyShare = 0.1;
constexpr double videoGiftPremium = 5;

/// What is on offer to the member of the same id.
struct Shelf {
    static constexpr const char* kind = "shelf";

    Id id = 0;
    /// The packs that were not bought, oldest first, as the client reads them.
    std::vector<Value> packs;
    int packsOffered = 0;
    double nextPackTime = 0;
    /// What the last helicopter carries, until it is taken.
    Value gift;
    bool giftNeedsVideo = false;
    /// When the last helicopter leaves.
    double giftLeaves = 0;
    int flights = 0;
    double nextFlightTime = 0;
    /// Of the store items that the client knows.
    std::string itemsDigest;

    /// At most one.
    Value::List packsOnSale(double now) const
    {
        return !packs.empty() && packs.back()["endTime"].toNumber() > now ? Value::List{packs.back()} : Value::List();
    }
    static Shelf& of(World& world, const Member& member)
    {
        Shelf* shelf = world.find<Shelf>(member.id);
        return shelf ? *shelf : world.create<Shelf>(member.id);
    }
    static const JsonTable<Shelf>& jsonTable()
    {
        static const auto table = JsonTable<Shelf>::whole({{"packs", &Shelf::packs},
                                                           {"packsOffered", &Shelf::packsOffered},
                                                           {"nextPackTime", &Shelf::nextPackTime},
                                                           {"gift", &Shelf::gift},
                                                           {"giftNeedsVideo", &Shelf::giftNeedsVideo},
                                                           {"giftLeaves", &Shelf::giftLeaves},
                                                           {"flights", &Shelf::flights},
                                                           {"nextFlightTime", &Shelf::nextFlightTime},
                                                           {"itemsDigest", &Shelf::itemsDigest}});
        return table;
    }
};

Value goodsOf(World& world, const Member& member, const PackKind& kind)
{
    if (kind.amountPerLevel > 0)
        return kind.amountPerLevel * member.city.getMainBuildingLevel();
    if (kind.name == "money")
        return std::round(member.city.moneyMax() * packMoneyShare);
    const bool junior = kind.name == "junior";
    const game::Team& team = *world.get<Squad>(junior ? member.juniorId : member.id).team;
    const double rating = Scouting::usualRating(team.leagueLevel) * starRating;
    return playerJSON(*Scouting::newPlayer(world, world.pick(team.players)->post, rating, &team, junior));
}

/// The items come with the configuration. Only a client that outlives a change of it has to be told.
void announceItems(World& world, const Member& member, Shelf& shelf)
{
    const Value& items = world.config["items"]["prices"]["playstore"];
    const std::string former = std::exchange(shelf.itemsDigest, Crypto::sha256Hex(Json::stringify(items)));
    if (!former.empty() && former != shelf.itemsDigest)
        push(world, member.id, "iaps", items);
}

void restock(World& world, const Member& member)
{
    Shelf& shelf = Shelf::of(world, member);
    announceItems(world, member, shelf);
    if (member.city.getMainBuildingLevel() < firstLevel)
        return;
    if (world.now >= shelf.nextPackTime)
        Offers::offerPack(world, member, std::string(catalogue[shelf.packsOffered % std::size(catalogue)].name));
    if (shelf.nextFlightTime == 0)
        shelf.nextFlightTime = world.now + shortestFlightPause;
    if (world.now >= shelf.nextFlightTime)
        Offers::sendHelicopter(world, member, shelf.flights % 2 == 1);
}

/// Credits the goods of the pack, once, if the product is the one that buys it.
void redeem(World& world, Member& member, const std::string& productId, const std::string& packName, Value& message)
{
    Shelf& shelf = Shelf::of(world, member);
    const auto bought = std::ranges::find_if(
        shelf.packs, [&](const Value& pack) { return pack["name"] == packName && pack["productId"] == productId; });
    if (bought == shelf.packs.end())
        return;
    const Value pack = *bought;
    if (bought + 1 == shelf.packs.end()) {
        shelf.nextPackTime = std::min(shelf.nextPackTime, world.now + pauseAfterPurchase);
        // An older pack that it had replaced does not come back.
        for (Value& older : shelf.packs)
            older.set("endTime", world.now);
    }
    shelf.packs.erase(bought);

    const Value& goods = pack["content"].at(0);
    Economy::credit(member, JSONUtils::read<game::Reward>(goods), true);
    for (const auto& [key, squadId] : {std::pair("player", member.id), std::pair("junior", member.juniorId)})
        if (goods.has(key))
            world.get<Squad>(squadId).sign(JSONUtils::read<std::shared_ptr<game::Player>>(goods[key]));
    message.set("pack", pack);
}

void announceGift(World& world, const Member& member, const Shelf& shelf)
{
    push(world, member.id, "offer",
         Record{{"reward", shelf.gift}, {"video", shelf.giftNeedsVideo}, {"expiryTime", shelf.giftLeaves}});
}

/// The client takes the news of a helicopter before it has taken the gift, and forgets it at a restart, such as the
/// one that follows a failed "/offer": a gift that is still here and in the sky flies in again.
void offerHeldGift(World& world, Member& member)
{
    const Shelf* shelf = world.find<const Shelf>(member.id);
    if (shelf && shelf->gift.isRecord() && world.now < shelf->giftLeaves)
        announceGift(world, member, *shelf);
}

Page mayBuy(Request& request)
{
    const Shelf* shelf = request.world.find<const Shelf>(request.id("memberId"));
    const auto onSale = shelf ? shelf->packsOnSale(request.world.now) : Value::List();
    return {!onSale.empty() && onSale.front()["name"] == request.text("packId") ? "OK" : "NO", "text/plain"};
}

// The helicopter's departure is not looked at: a video that began in time may end after it.
Value takeGift(Request& request)
{
    const Value gift = std::exchange(Shelf::of(request.world, request.member()).gift, {});
    // Taken already, perhaps on another device of the member.
    require(gift.isRecord(), refusals::OFFER_TAKEN);
    Economy::credit(request.member(), JSONUtils::read<game::Reward>(gift), true);
    return Record{{"reward", gift}};
}

} // namespace

void Offers::offerPack(World& world, const Member& member, const std::string& kind)
{
    const auto entry = std::ranges::find(catalogue, kind, &PackKind::name);
    require(entry != std::end(catalogue));
    Shelf& shelf = Shelf::of(world, member);
    shelf.nextPackTime = world.now + packDuration;
    if (shelf.packs.size() >= packsRemembered)
        shelf.packs.erase(shelf.packs.begin());
    // It starts in the past, so that no difference between the clocks can leave it waiting.
    shelf.packs.push_back(Record{{"name", kind + '_' + std::to_string(++shelf.packsOffered)},
                                 {"productId", entry->productId},
                                 {"content", Value::List{Record{{kind, goodsOf(world, member, *entry)}}}},
                                 {"startTime", world.now - grace},
                                 {"endTime", shelf.nextPackTime}});
    push(world, member.id, "packs", Value::List{shelf.packs.back()});
}

void Offers::sendHelicopter(World& world, const Member& member, bool video)
{
    Shelf& shelf = Shelf::of(world, member);
    ++shelf.flights;
    shelf.nextFlightTime = world.now + std::round(world.random(shortestFlightPause, longestFlightPause));
    shelf.gift = video ? Record{{"premium", videoGiftPremium}}
                       : Record{{"money", std::ceil(member.city.moneyMax() * giftMoneyShare)}};
    shelf.giftNeedsVideo = video;
    shelf.giftLeaves = world.now + helicopterStay;
    announceGift(world, member, shelf);
}

void addOffers(Routes& routes)
{
    routes.add("POST /offer", takeGift);
    routes.pages["/payment/pack"] = mayBuy;
    routes.purchases.push_back(redeem);
    routes.catchUps.push_back(restock);
    routes.arrivals.push_back(offerHeldGift);
    routes.logins.push_back([](World& world, Member& member, Value& record) {
        record.set("packs", Shelf::of(world, member).packsOnSale(world.now));
    });
}

} // namespace fc::server
