#include "foundation/utils/TimeUtils.h"
#include "game/controller/CServer.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/community/CGuilds.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CInfirmary.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTeamServer.h"
#include "game/controller/team/CTraining.h"
#include "game/data/DataBuildings.h"
#include "game/model/city/City.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Auction.h"
#include "game/model/team/Player.h"
#include "game/model/team/Strategy.h"
#include "game/model/team/Team.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/match/VCMatch.h"
#include "minigames/chat/MiniGameChats.h"
#include "minigames/server/MiniGamePolling.h"
#include "server/features/Leagues.h"
#include "server/features/Offers.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"
#include "support/game/ManagerJourney.h"
#include "support/game/SlowLink.h"
#include "support/server/TestClient.h"

#include <gtest/gtest.h>

#include <map>

namespace fc::game {
namespace {

/// The club is played over a slow link: a reply that tells of the club as the server had it is on its way while the
/// player goes on, and must not undo on the screen what he did meanwhile.
struct SlowRepliesJourney : testing::Test, test::ManagerJourney {
    test::SlowLink link{*this};

    Team& team() { return *firstTeam().team; }
    Team& juniors() { return *juniorTeam().team; }

    /// The club as the server keeps it.
    Value stored() { return test::TestClient(server.url(), {{"c", me().c}}).call("POST /load"); }
    static Value playerIn(const Value& players, const std::string& id)
    {
        for (const Value& player : players.list())
            if (player["playerId"].text() == id)
                return player;
        return {};
    }

    /// A first team in a league, with gems, whose live matches have no attempt left and are paid for in gems.
    void startWithPaidKickOffs()
    {
        startManager({.host = link.url()}, [](server::World& world, server::Squad& squad) {
            squad.team->leagueLevel = 1;
            rate(squad, 200);
            server::Leagues::join(world, squad);
            squad.attempts = 0;
            squad.nextAttemptTime = world.now + server::Squad::attemptPeriod;
        });
        grant({.premium = 5000});
    }
    /// Plays the next live match, paying for the wait.
    void kickOff()
    {
        openPage(Entry::league, "leaguePage");
        tapNamed("playMatch");
        advance(500);
        tapNamed("confirm");
        advance(500);
    }

    /// Buys the pack with a player that the bank offers, up to the thanks.
    void buyAPackWithAPlayer()
    {
        await(cmain().vcmenu->showBank());
        advance(500);
        server.editMember(me().memberId,
                          [&](auto& world, auto& member) { server::Offers::offerPack(world, member, "player"); });
        await(game().polling->get());
        advance(500);
        tapNamed("pack");
        advance(1000);
        tapNamed(cmain().lang->t("lib.payments.sheet.buyButton"));
        ASSERT_TRUE(advanceUntil([&] { return shows("Thank you!"); }, TimeUtils::MINUTE));
    }

    /// Buys what the player taps for, with gems, and confirms it.
    void buyWithGems(Currency::Kind kind, double amount)
    {
        ccity().ccurrencies->withCurrency(kind, city().balance(kind) + amount);
        advance(500);
        tapNamed("confirm");
        advance(500);
    }
};

TEST_F(SlowRepliesJourney, ASquadReadOnItsWayUndoesNothingThatThePlayerDoesMeanwhile)
{
    start({.host = link.url()});
    grant({.heals = 100, .trainingPoints = 1000});
    // A first team recruits juniors once it has a tactics room.
    setBuildingLevel(DataBuildings::STRATEGY, 1);
    // The player that a heal cures is hurt on the server, and the club knows it.
    const std::string hurt = team().players.at(6)->playerId;
    server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
        world.get<server::Squad>(member.id).player(std::stoll(hurt))->injuryTime = world.now + TimeUtils::HOUR;
    });
    await(ccity().csync->resync());
    ASSERT_TRUE(team().getPlayer(hurt)->injured());

    const std::string trained = team().players.at(2)->playerId;
    const int defense = team().getPlayer(trained)->defense;
    const std::string fourth = team().players.at(4)->playerId;
    const std::string sold = team().players.back()->playerId;
    const std::string junior = juniors().players.front()->playerId;
    const int juniorAttack = juniors().getPlayer(junior)->attack;
    const std::string formation = team().strategy->formation == "5-4-1" ? "4-4-2" : "5-4-1";
    const std::string recruit = juniors().players.at(5)->playerId;
    const auto recruited = juniors().getPlayer(recruit);
    const std::string dismissed = juniors().players.back()->playerId;
    struct Case {
        const char* what;
        CTeam& read;
        std::function<void()> here;
        std::function<bool()> shown;
        std::function<bool(const Value& club)> taken;
    };
    const Case cases[] = {
        {"a training, which waits for its batch", firstTeam(),
         [&] { firstTeam().ctraining->train(team().getPlayer(trained), Player::Attribute::defense); },
         [&] { return team().getPlayer(trained)->defense == defense + 1; },
         [&](const Value& club) { return playerIn(club["team"]["players"], trained)["defense"] == defense + 1; }},
        {"a swap, which leaves at once", firstTeam(),
         [&] { firstTeam().swap(team().players.at(3), team().getPlayer(fourth)); },
         [&] { return team().players.at(3)->playerId == fourth; },
         [&](const Value& club) { return club["team"]["players"].at(3)["playerId"].text() == fourth; }},
        {"tactics, which wait for their save", firstTeam(), [&] { firstTeam().cstrategy->formation(formation); },
         [&] { return team().strategy->formation == formation; },
         [&](const Value& club) { return club["team"]["strategy"]["formation"].text() == formation; }},
        {"a heal, which waits for its batch", firstTeam(),
         [&] { firstTeam().cinfirmary->heal(team().getPlayer(hurt)); },
         [&] { return !team().getPlayer(hurt)->injured(); },
         [&](const Value& club) { return !playerIn(club["team"]["players"], hurt)["injuryTime"].isNumber(); }},
        {"a sale, which leaves at once", firstTeam(), [&] { firstTeam().sell(team().getPlayer(sold)); },
         [&] { return !team().getPlayer(sold); },
         [&](const Value& club) { return playerIn(club["team"]["players"], sold).isNothing(); }},
        {"a recruit, who leaves the juniors at once", firstTeam(), [&] { firstTeam().recruitJunior(recruited); },
         [&] {
             // Until the reply names him he is the one moved; then he is whoever has his new id.
             const bool moved = std::ranges::any_of(team().players, [&](const auto& player) {
                 return player == recruited ||
                        (!recruited->playerId.empty() && player->playerId == recruited->playerId);
             });
             return moved && !juniors().getPlayer(recruit);
         },
         // He has the id that the server gave him by now.
         [&](const Value& club) {
             return !playerIn(club["team"]["players"], recruited->playerId).isNothing() &&
                    playerIn(club["juniorTeam"]["players"], recruit).isNothing();
         }},
        {"a junior dismissed, as the juniors are read", juniorTeam(),
         [&] { juniorTeam().dismiss(juniors().getPlayer(dismissed)); }, [&] { return !juniors().getPlayer(dismissed); },
         [&](const Value& club) { return playerIn(club["juniorTeam"]["players"], dismissed).isNothing(); }},
        {"a junior's training, as the juniors are read", juniorTeam(),
         [&] { juniorTeam().ctraining->train(juniors().getPlayer(junior), Player::Attribute::attack); },
         [&] { return juniors().getPlayer(junior)->attack == juniorAttack + 1; },
         [&](const Value& club) {
             return playerIn(club["juniorTeam"]["players"], junior)["attack"] == juniorAttack + 1;
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        link.slowDown();
        // As a pack with a player, a won auction or the player's own row in his guild has it read.
        const auto reading = row.read.cserver->get(row.read.team->teamId);
        row.here();
        advance(1000);
        ASSERT_TRUE(row.shown());
        ASSERT_FALSE(reading.completed());
        link.catchUp();
        advance(5000);
        EXPECT_TRUE(reading.resolved());
        EXPECT_TRUE(row.shown());
        EXPECT_TRUE(row.taken(stored()));
    }
}

TEST_F(SlowRepliesJourney, APlayerFromAPackJoinsWithoutUndoingATrainingMadeAsTheSquadIsRead)
{
    start({.host = link.url()});
    grant({.trainingPoints = 1000});
    const std::size_t squad = team().players.size();
    const auto player = team().players.front();
    const int defense = player->defense;
    ASSERT_NO_FATAL_FAILURE(buyAPackWithAPlayer());
    // The thanks close, the newcomer joins, and the squad is read for who he really is, while the player trains.
    link.slowDown();
    tapNamed("accept");
    advance(500);
    firstTeam().ctraining->train(player, Player::Attribute::defense);
    advance(500);
    link.catchUp();
    advance(5000);
    EXPECT_EQ(team().players.size(), squad + 1);
    EXPECT_EQ(team().getPlayer(player->playerId)->defense, defense + 1);
    EXPECT_EQ(playerIn(stored()["team"]["players"], player->playerId)["defense"], defense + 1);
}

TEST_F(SlowRepliesJourney, APlayerFromAPackJoinsOnceThoughTheClubIsReadAgainBeforeTheThanksClose)
{
    start({.host = link.url()});
    const std::size_t squad = team().players.size();
    ASSERT_NO_FATAL_FAILURE(buyAPackWithAPlayer());
    // As when another device of the member tells of a change: the club read holds the newcomer already.
    await(ccity().csync->resync());
    ASSERT_EQ(team().players.size(), squad + 1);
    // The squad that the thanks have read is still on its way when they close.
    link.slowDown();
    tapNamed("accept");
    advance(1000);
    EXPECT_EQ(team().players.size(), squad + 1);
    link.catchUp();
    advance(5000);
    EXPECT_EQ(team().players.size(), squad + 1);
    EXPECT_EQ(stored()["team"]["players"].size(), squad + 1);
}

TEST_F(SlowRepliesJourney, AReadingPostedOnTheWayChangesNothingAndSetsAsideNoReplyThatItCrosses)
{
    startWithPaidKickOffs();
    grant({.money = 50000});
    await(cmain().cguilds->create({.name = "Eagles", .country = "FR"}));
    link.count("/rest/teams");
    link.count("/rest/load");
    struct Case {
        const char* what;
        std::function<void()> crossing;
    };
    // Taken for a change, each would have the squad asked again, and over a slow link, while another device goes on
    // changing the club, the squad would never settle.
    const Case cases[] = {
        {"the club read at each change that another device tells", [&] { ccity().csync->resync(); }},
        {"a poll of the guild's chat", [&] { cmain().cguilds->guildChat->load(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const std::size_t asked = link.asked("/rest/teams");
        link.slowDown();
        const auto reading = firstTeam().cserver->get(team().teamId);
        for (int crossing = 0; crossing < 3; ++crossing) {
            row.crossing();
            advance(200);
        }
        link.catchUp();
        advance(3000);
        EXPECT_TRUE(reading.resolved());
        EXPECT_EQ(link.asked("/rest/teams"), asked + 1);
    }

    // A kick-off's balance crossed by a club read needs no read of its own: the one that crossed it tells.
    const std::size_t reads = link.asked("/rest/load");
    link.slowDown();
    kickOff();
    ccity().csync->resync();
    advance(200);
    link.catchUp();
    advance(3000);
    EXPECT_EQ(link.asked("/rest/load"), reads + 1);
    EXPECT_EQ(city().premium(), stored()["premium"].toNumber());
}

TEST_F(SlowRepliesJourney, ABalanceOnItsWayKeepsWhatThePlayerSpentOrBoughtMeanwhile)
{
    startWithPaidKickOffs();
    const auto market = await(firstTeam().cauctions->get());
    ASSERT_TRUE(market.resolved());
    const auto lot = std::ranges::find_if(market.value(), [](const auto& each) { return !each->own; });
    ASSERT_NE(lot, market.value().end());
    struct Case {
        const char* what;
        /// Sends the request whose reply tells of the balance.
        std::function<void()> asked;
        Currency::Kind kind;
        /// What the player does while it is on its way.
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {"a live match's kick-off, paid for the wait", [&] { kickOff(); }, Currency::PREMIUM,
         [&] { buyWithGems(Currency::MONEY, 500); }},
        {"an auction list", [&] { firstTeam().cauctions->get(); }, Currency::RECRUITER,
         [&] { buyWithGems(Currency::RECRUITER, 200); }},
        // Its answer is the list, with the points as the server counted them after the bid.
        {"a bid", [&] { firstTeam().cauctions->bid(*lot, (*lot)->value + 10); }, Currency::RECRUITER,
         [&] { buyWithGems(Currency::RECRUITER, 200); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        link.slowDown();
        row.asked();
        const double before = city().balance(row.kind);
        row.meanwhile();
        const double after = city().balance(row.kind);
        ASSERT_NE(after, before);
        link.catchUp();
        advance(3000);
        EXPECT_EQ(city().balance(row.kind), after);
        const Value club = stored();
        const double there = row.kind == Currency::PREMIUM ? club["premium"].toNumber()
                                                           : club["city"][Currency::name(row.kind)].toNumber();
        EXPECT_EQ(city().balance(row.kind), std::floor(there));
        // Out of the match that the kick-off opened.
        if (find("canvas")) {
            tapNamed("finish");
            tapNamed("accept");
            tapNamed("continue");
            reaches("leaguePage");
            advance(3000);
        }
    }
}

TEST_F(SlowRepliesJourney, ALoginRenewedInPlayUndoesNothingThatThePlayerHasDone)
{
    start();
    grant({.trainingPoints = 1000});
    const auto player = team().players.at(2);
    const int defense = player->defense;
    // So many logins on the member's other devices that this one's session ends.
    test::TestClient other(server.url(), {{"c", me().c}});
    for (int login = 0; login < 8; ++login)
        other.login();
    expectError("session_expired");
    // The batch of the training finds the session gone, and the device logs in again before it is taken: the login's
    // record of the club does not know of it.
    firstTeam().ctraining->train(player, Player::Attribute::defense);
    const double points = city().trainingPoints();
    advance(10000);
    EXPECT_EQ(team().getPlayer(player->playerId)->defense, defense + 1);
    EXPECT_EQ(city().trainingPoints(), points);
    const Value club = stored();
    EXPECT_EQ(playerIn(club["team"]["players"], player->playerId)["defense"], defense + 1);
    EXPECT_EQ(club["city"]["trainingPoints"].toNumber(), points);
}

TEST_F(SlowRepliesJourney, GemsThatAKickOffDidNotCostComeBackThoughThePlayerSpentMeanwhile)
{
    startWithPaidKickOffs();
    // The wait for the next attempt has ended on the server sooner than the device counts, as when its time came late
    // over the link.
    server.editMember(me().memberId, [](server::World& world, server::Member& member) {
        world.get<server::Squad>(member.id).nextAttemptTime = world.now;
    });
    // The player pays for the rest of the wait, and buys money as the kick-off is on its way: its reply, which tells
    // that the server took nothing, is set aside.
    link.slowDown();
    kickOff();
    buyWithGems(Currency::MONEY, 500);
    link.catchUp();
    advance(3000);
    EXPECT_EQ(city().premium(), stored()["premium"].toNumber());
}

TEST_F(SlowRepliesJourney, WhatJuniorsLearntInALiveMatchCountsOnceThoughTheClubIsReadAgainBeforeTheScreenCloses)
{
    startManager({}, [](server::World&, server::Squad&) {});
    setBuildingLevel("junior", 1);
    openPage(Entry::junior, "leaguePage");
    const auto ratings = [](const Value& players) {
        std::map<std::string, std::pair<int, int>> each;
        for (const Value& player : players.list())
            each[player["playerId"].text()] = {player["attack"].toInt(), player["defense"].toInt()};
        return each;
    };
    const auto shown = [&] {
        std::map<std::string, std::pair<int, int>> each;
        for (const auto& player : juniors().players)
            each[player->playerId] = {player->attack, player->defense};
        return each;
    };
    const auto before = shown();
    tapNamed("playMatch");
    ASSERT_TRUE(reaches("canvas"));
    // Played to the whistle, the score leaves at once, and its reply is read once the match has left the screen.
    cmain().vcmatch->setSpeed(30);
    // The server has taught a few starters something, while the match still shows.
    const std::size_t kickedOff = log.size();
    ASSERT_TRUE(
        advanceUntil([&] { return log.find("http: response POST /league/matchs", kickedOff) != log.npos; }, 600000));
    advance(1000);
    ASSERT_TRUE(find("canvas"));
    ASSERT_NE(ratings(stored()["juniorTeam"]["players"]), before);
    // As when another device of the member tells of a change, the club is read again: it holds what they learnt.
    await(ccity().csync->resync());
    tapNamed("continue");
    ASSERT_TRUE(reaches("leaguePage"));
    advance(3000);
    EXPECT_EQ(shown(), ratings(stored()["juniorTeam"]["players"]));
}

} // namespace
} // namespace fc::game
