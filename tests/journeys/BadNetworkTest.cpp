#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CInfirmary.h"
#include "game/controller/team/CTraining.h"
#include "game/model/league/League.h"
#include "server/core/World.h"
#include "server/model/Squad.h"
#include "support/game/ScriptedClub.h"
#include "support/http/FaultyNetwork.h"

#include <gtest/gtest.h>
#include <random>

namespace fc::test {
namespace {

using namespace game;

/// What a spending or a credit that went through twice would change, as the client and as the server see it.
Value club(double premium, const City& city, const std::array<const Team*, 2>& teams)
{
    Value club = Record{{"premium", premium}};
    for (const auto& each : city.buildings)
        club.slot("buildings").set(std::to_string(each->buildingId), Value::List{each->type, each->position});
    for (const Team* team : teams)
        for (const auto& player : team->players)
            club.slot(team->junior ? "juniors" : "first")
                .set(player->playerId, Value::List{player->position, player->attack, player->defense, player->trainings,
                                                   player->injured()});
    return club;
}

/// The club spends and earns through a network that drops, delays, cuts and spoils replies. Whenever the game shows
/// an error it reboots and logs in again as the same member, and the server never holds a spending or a credit that
/// the client made once, twice.
struct BadNetwork : testing::TestWithParam<unsigned>, ScriptedClub {
    std::mt19937 random{GetParam()};
    /// The client's deadline is 5 s, that of a login 15 s.
    FaultyNetwork network{server.url(), GetParam(), 5, clock, 16000};
    std::string memberId;
    int reboots = 0;

    BadNetwork()
    {
        // What the network does shows in the log.
        for (const char* line : {"IOErrorEvent", "http: error", "request: timeout", "attemptConnection: failed",
                                 "onReady: failed", "gamecenter login failed", "garbled"})
            expectError(line);
    }

    template <class List>
    auto pick(const List& list)
    {
        return list[random() % list.size()];
    }

    Team& team() { return *me().team; }

    Value clientSide() { return club(city().premium(), city(), {me().team.get(), me().juniorTeam.get()}); }

    Value serverSide()
    {
        Value seen;
        server.edit([&](server::World& world) {
            const auto& member = world.get<server::Member>(std::stoi(memberId));
            seen = club(
                member.premium, member.city,
                {world.get<server::Squad>(member.id).team.get(), world.get<server::Squad>(member.juniorId).team.get()});
        });
        return seen;
    }

    void act()
    {
        CBuildings& buildings = *ccity().cbuildings;
        CTeam& cteam = random() % 3 ? firstTeam() : juniorTeam();
        const auto& players = cteam.team->players;
        const auto player = pick(players);
        switch (random() % 12) {
        case 0: buildings.add(*pick(buildings.getBuildingTypes()), buildings.getFreePosition()); break;
        case 1: buildings.upgrade(pick(city().buildings)); break;
        case 2: buildings.accelerate(pick(city().buildings)); break;
        case 3: ccity().ccurrencies->withCurrency(Currency::MONEY, city().money() + 500); break;
        case 4:
            cteam.ctraining->train(player, random() % 2 ? Player::Attribute::attack : Player::Attribute::defense);
            break;
        case 5: cteam.cinfirmary->heal(player); break;
        case 6: cteam.swap(player, pick(players)); break;
        case 7: firstTeam().recruitJunior(pick(juniorTeam().team->players)); break;
        case 8:
            if (cteam.team->junior)
                cteam.dismiss(player);
            else if (!player->isStarter() && players.size() > 12)
                cteam.sell(player);
            break;
        case 9: {
            const auto market = await(firstTeam().cauctions->get());
            if (market.resolved() && !market.value().empty()) {
                const auto auction = pick(market.value());
                firstTeam().cauctions->bid(auction, auction->value + 10);
            }
            break;
        }
        default:
            liveScore = {static_cast<double>(random() % 3), 1};
            if (outcome(firstTeam().cleague->get()).empty() && team().league->getNextMatch(&team()))
                playNext(firstTeam());
        }
        advance(3000);
    }

    /// A spoilt reply shows an error, whose closing reboots the game. Other messages, such as the refusal of a move
    /// that the rules forbid or the rating's prompt, are put away as well.
    void recover()
    {
        const int boots = bootCount();
        bool failed = false;
        for (int shown = 0; shown < 5; ++shown) {
            // The system's alerts name their buttons by their captions.
            if (find<scene::DisplayObject>("alert")) {
                tapNamed(find<scene::DisplayObject>("Later") ? "Later" : "Ok");
            } else if (find<scene::DisplayObject>("message") && shows("Error") && find<scene::DisplayObject>("close")) {
                failed = true;
                tapNamed("close");
            } else if (find<scene::DisplayObject>("message")) {
                pressKey(Key::escape);
            } else {
                break;
            }
            advance(1000);
        }
        ASSERT_FALSE(find<scene::DisplayObject>("message")) << testing::PrintToString(shownTexts());
        if (!advanceUntil([&] { return bootCount() > boots; }, 1000)) {
            ASSERT_FALSE(failed) << "The error did not reboot the game";
            return;
        }
        ++reboots;
        ASSERT_TRUE(awaitReady()) << log;
        onOpened();
        ASSERT_EQ(me().memberId, memberId);
    }
};

TEST_P(BadNetwork, NothingIsSpentOrCreditedTwiceAndEveryErrorEndsInAReboot)
{
    start({.host = network.url()});
    memberId = me().memberId;
    grant({.premium = 20000});
    for (int turn = 0; turn < 120 && !HasFatalFailure(); ++turn) {
        act();
        ASSERT_NO_FATAL_FAILURE(recover());
        ASSERT_EQ(clientSide(), serverSide()) << "after turn " << turn;
    }
    EXPECT_GT(network.spoilt().size(), 10u);
    EXPECT_GT(reboots, 0);

    // On a sound network the same member comes back, as the server keeps the club. An auction may have ended meanwhile.
    network.enable(false);
    restart();
    EXPECT_EQ(me().memberId, memberId);
    EXPECT_EQ(clientSide(), serverSide());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BadNetwork, testing::Values(1u, 2u, 3u));

} // namespace
} // namespace fc::test
