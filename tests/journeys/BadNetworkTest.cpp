#include "game/CMain.h"
#include "game/controller/CMember.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/community/CGuilds.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CInfirmary.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTeamServer.h"
#include "game/controller/team/CTraining.h"
#include "game/data/Data.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Auction.h"
#include "game/model/team/Strategy.h"
#include "minigames/boot/MiniGameBoot.h"
#include "server/core/World.h"
#include "server/model/Guild.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"
#include "support/game/ScriptedClub.h"
#include "support/http/FaultyNetwork.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <thread>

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

/// A club played through a network that spoils replies, and the way back to play after each of them.
struct FaultyHostClub : ScriptedClub {
    std::string memberId;
    int reboots = 0;

    FaultyHostClub()
    {
        // What the network does shows in the log.
        for (const char* line : {"IOErrorEvent", "http: error", "request: timeout", "attemptConnection: failed",
                                 "onReady: failed", "gamecenter login failed", "garbled"})
            expectError(line);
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

/// The club spends and earns through a network that drops, delays, cuts and spoils replies. Whenever the game shows
/// an error it reboots and logs in again as the same member, and the server never holds a spending or a credit that
/// the client made once, twice.
struct BadNetwork : testing::TestWithParam<unsigned>, FaultyHostClub {
    std::mt19937 random{GetParam()};
    /// The client's deadline is 5 s, that of a login 15 s.
    FaultyNetwork network{server.url(), GetParam(), 5, clock, 16000};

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

INSTANTIATE_TEST_SUITE_P(Seeds, BadNetwork, testing::Values(1u, 2u, 4u));

/// How a request fails on its way.
struct HostFailing {
    FaultyNetwork::Fault fault;
    /// The game starts again while the request is held on the way, and has read the club before it reaches the server.
    bool restarts = false;
};

/// Each of the member's own requests is tapped twice in one frame, and its first copy is spoilt on the way in one of
/// the ways that a host fails. The game goes on, or shows an error and reboots; either way what the server keeps is
/// what the game shows, and nothing was applied twice.
struct EveryRouteOnAFaultyHost : testing::TestWithParam<HostFailing>, FaultyHostClub {
    FaultyNetwork network{server.url(), 1, 1, clock, 6000};

    /// What the member holds, and the works of his city.
    static Value holdings(double premium, const City& city, const std::array<const Team*, 2>& teams,
                          const std::string& pseudo, const std::string& country, const std::string& guild)
    {
        Value held = club(premium, city, teams);
        for (const Currency::Kind kind : {Currency::MONEY, Currency::HEALS, Currency::TRAINING, Currency::RECRUITER})
            held.set(Currency::name(kind), city.balance(kind));
        held.set("pseudo", pseudo);
        held.set("country", country);
        held.set("guild", guild);
        held.set("tactics", Value::List{teams[0]->strategy->name, teams[0]->strategy->passSpeed});
        for (const auto& each : city.buildings)
            held.slot("works").set(std::to_string(each->buildingId), Value::List{each->level, each->isUpgrading()});
        return held;
    }

    Value clientSide()
    {
        return holdings(city().premium(), city(), {me().team.get(), me().juniorTeam.get()}, me().pseudo, me().country,
                        me().guild ? me().guild->name : "");
    }

    /// Caught up with the clock, as the next request would find it.
    Value serverSide()
    {
        Value seen;
        server.editMember(memberId, [&](server::World& world, server::Member& member) {
            const server::Guild* guild = server::Guild::of(world, member.id);
            seen = holdings(
                member.premium, member.city,
                {world.get<server::Squad>(member.id).team.get(), world.get<server::Squad>(member.juniorId).team.get()},
                member.pseudo, member.country, guild ? guild->name : "");
        });
        return seen;
    }
};

TEST_P(EveryRouteOnAFaultyHost, WhatTheServerKeepsIsWhatTheGameShows)
{
    using Fault = FaultyNetwork::Fault;
    network.enable(false);
    start({.host = network.url()});
    memberId = me().memberId;
    expectError("timeout");
    expectError("request.failed");
    grant({.premium = 5000, .money = 60000, .heals = 100, .trainingPoints = 500, .recruiterPoints = 500});
    struct Case {
        const char* path;
        std::function<void()> before;
        std::function<Promise<>()> tap;
        /// Whether the game shows the change made. A change undone by its second tap has none: what the server
        /// keeps is then the whole check.
        std::function<bool()> done;
        /// Waits a minute for its answer, and so keeps the former game's transfer open that long after a reboot: a
        /// batch that reaches the server after the game started again has a journey of its own with two devices.
        bool heavy = false;
    };
    int renames = 0;
    double money = 0;
    // The game object is a new one after a reboot.
    const auto buildings = [&]() -> CBuildings& { return *ccity().cbuildings; };
    const auto upgrading = [&] {
        if (!building("main")->isUpgrading())
            await(buildings().upgrade(building("main")));
    };
    std::size_t built = 0;
    double passSpeed = 0;
    int level = 0;
    std::string fixture;
    std::string hurt;
    double recruiter = 0;
    std::shared_ptr<Auction> lot;
    std::shared_ptr<Team> rival;
    std::string joined;
    const auto playable = [&] {
        ASSERT_EQ(outcome(firstTeam().cleague->get()), "");
        const auto next = me().team->league->getNextMatch(me().team.get());
        ASSERT_TRUE(next);
        fixture = next->matchId;
    };
    const auto play = [&] {
        liveScore = {2, 0};
        return firstTeam().cleague->play(me().team->league->getNextMatch(me().team.get()));
    };
    Promise<> playing;
    const auto played = [&] {
        const auto next = me().team->league->getNextMatch(me().team.get());
        return next && next->matchId != fixture;
    };
    const Case cases[] = {
        {"/rest/buildings", [&] { built = city().buildings.size(); },
         [&] {
             return Promise<>(
                 buildings().add(*Data::current().buildings.getType("shop"), buildings().getFreePosition()));
         },
         [&] { return city().buildings.size() > built; }},
        {"/rest/buildings",
         [&] {
             // The builder is free once the shop stands.
             for (const auto& each : city().buildings)
                 if (each->isUpgrading())
                     await(buildings().accelerate(each));
         },
         [&] { return Promise<>(buildings().upgrade(building("main"))); },
         [&] { return building("main")->isUpgrading(); }},
        {"/rest/buildings/accelerate", upgrading,
         [&] {
             level = building("main")->level;
             return Promise<>(buildings().accelerate(building("main")));
         },
         [&] { return building("main")->level == level + 1 && !building("main")->isUpgrading(); }},
        {"/rest/buildings/cancel",
         [&] {
             upgrading();
             level = building("main")->level;
         },
         [&] { return Promise<>(buildings().cancel(building("main"))); },
         [&] { return building("main")->level == level && !building("main")->isUpgrading(); }},
        {"/rest/member", nullptr,
         [&] {
             renamed = {"Renamed " + std::to_string(++renames), "FR"};
             return cmain().cmember->changePseudo();
         },
         [&] { return me().pseudo == renamed.first; }},
        {"/rest/shop/resources", nullptr,
         [&] { return ccity().ccurrencies->withCurrency(Currency::MONEY, money + 500); },
         [&] { return city().money() >= money + 500; }},
        {"/rest/guilds", nullptr,
         [&] { return Promise<>(cmain().cguilds->create({.name = "Eagles", .country = "FR"})); },
         [&] { return me().guild != nullptr; }},
        {"/rest/strategies",
         [&] {
             if (!building(DataBuildings::STRATEGY))
                 setBuildingLevel(DataBuildings::STRATEGY, 1);
             passSpeed = me().team->strategy->passSpeed;
         },
         [&] {
             passSpeed = passSpeed > 0.5 ? passSpeed - 0.1 : passSpeed + 0.2;
             firstTeam().cstrategy->edit(CStrategy::Slider::passSpeed, passSpeed);
             return resolved();
         },
         [&] { return me().team->strategy->passSpeed == passSpeed; }},
        {"/rest/players/sell", [&] { built = me().team->players.size(); },
         [&] { return firstTeam().sell(me().team->players.back()); },
         [&] { return me().team->players.size() < built; }},
        {"/rest/juniors/recruit", [&] { built = me().team->players.size(); },
         [&] { return firstTeam().recruitJunior(me().juniorTeam->players.front()); },
         [&] { return me().team->players.size() == built + 1; }},
        {"/rest/players/train", [&] { level = me().team->players.front()->defense; },
         [&] { return firstTeam().ctraining->train(me().team->players.front(), Player::Attribute::defense); },
         [&] { return me().team->players.front()->defense > level; }},
        {"/rest/players/heal",
         [&] {
             hurt = me().team->players.at(6)->playerId;
             server.editMember(memberId, [&](server::World& world, server::Member& member) {
                 world.get<server::Squad>(member.id).player(std::stoll(hurt))->injuryTime = world.now + 3600000;
             });
             await(ccity().csync->resync());
             ASSERT_TRUE(me().team->getPlayer(hurt)->injured());
         },
         [&] { return firstTeam().cinfirmary->heal(me().team->getPlayer(hurt)); },
         [&] { return !me().team->getPlayer(hurt)->injured(); }},
        // The second tap swaps them back.
        {"/rest/players/swap", nullptr,
         [&] { return firstTeam().swap(me().team->players.at(3), me().team->players.at(4)); }, nullptr},
        {"/rest/buildings/move", [&] { level = buildings().getFreePosition(); },
         [&] { return Promise<>(buildings().move(building("bank"), level)); },
         [&] { return building("bank")->position == level; }},
        {"/rest/auctions",
         [&] {
             const auto market = await(firstTeam().cauctions->get());
             ASSERT_TRUE(market.resolved());
             const auto open = std::ranges::find_if(market.value(), [](const auto& each) { return !each->own; });
             ASSERT_NE(open, market.value().end());
             lot = *open;
             recruiter = city().recruiterPoints();
         },
         [&] { return firstTeam().cauctions->bid(lot, lot->value + 10); },
         [&] { return city().recruiterPoints() < recruiter; }},
        // A substitute put up for sale at the auctions leaves the squad.
        {"/rest/auctions", [&] { built = me().team->players.size(); },
         [&] { return firstTeam().cauctions->sell(me().team->players.back()); },
         [&] { return me().team->players.size() < built; }},
        {"/rest/league/matchs/start", playable, play, played},
        // The result leaves a moment after the match, which has been played once the start was answered.
        {"/rest/league/matchs",
         [&] {
             playable();
             playing = play();
             advance(1000);
         },
         [&] { return playing; }, played, true},
        // The newcomer who takes a dismissed junior's place, with the id that the server gave him.
        {"/rest/juniors", [&] { built = me().juniorTeam->players.size(); },
         [&] { return juniorTeam().dismiss(me().juniorTeam->players.back()); },
         [&] {
             return me().juniorTeam->players.size() == built &&
                    std::ranges::none_of(me().juniorTeam->players,
                                         [](const auto& player) { return player->playerId.empty(); });
         }},
        // The squad read again, as after a pack or a sale at the auctions: a team spoilt on the way empties none.
        {"/rest/teams", nullptr, [&] { return Promise<>(firstTeam().cserver->get(me().team->teamId)); },
         [&] { return !me().team->players.empty(); }},
        // The club read again, as when another device has changed it.
        {"/rest/load", nullptr, [&] { return ccity().csync->resync(); },
         [&] { return city().buildings.size() > 1 && !me().team->players.empty(); }},
        {"/rest/guilds/leave",
         [&] {
             if (!me().guild)
                 await(cmain().cguilds->create({.name = "Eagles", .country = "FR"}));
         },
         [&] { return cmain().cguilds->leave(); }, [&] { return me().guild == nullptr; }},
        {"/rest/guilds/join",
         [&] {
             if (me().guild)
                 await(cmain().cguilds->leave());
             const auto found = await(cmain().cguilds->find());
             ASSERT_TRUE(found.resolved());
             const auto open = std::ranges::find_if(found.value(), [](const auto& guild) { return guild->isOpen(); });
             ASSERT_NE(open, found.value().end());
             joined = (*open)->guildId;
         },
         [&] { return Promise<>(cmain().cguilds->join(joined)); },
         [&] { return me().guild && me().guild->guildId == joined; }},
        // A challenge of the ladder, played off the screen: its score tells the server of one challenge spent.
        {"/rest/matchs/challenges/end",
         [&] {
             const auto ladder = await(firstTeam().cmatches->getChallenges());
             ASSERT_TRUE(ladder.resolved());
             ASSERT_FALSE(ladder.value().opponents.empty());
             rival = ladder.value().opponents.front() == me().team ? ladder.value().opponents.back()
                                                                   : ladder.value().opponents.front();
             level = me().team->testMatchCount;
         },
         [&] { return Promise<>(firstTeam().cmatches->playChallenge(rival)); },
         [&] { return me().team->testMatchCount < level; }},
    };
    const auto [fault, restarts] = GetParam();
    // Retried, the request is answered in the end, and the player goes on where he was.
    const bool retried = fault != Fault::truncate && fault != Fault::reshape && !restarts;
    for (const Case& row : cases) {
        if (restarts && row.heavy)
            continue;
        SCOPED_TRACE(row.path);
        if (row.before)
            row.before();
        money = city().money();
        const int rebooted = reboots;
        const std::size_t spoilt = network.spoilt().size();
        network.spoilPath(row.path, fault);
        waitsForAnswers = fault != Fault::stall && fault != Fault::held;
        row.tap();
        row.tap();
        // Tactics and training leave a moment after the last change.
        advance(3500);
        // The proxy's thread may come to the request only after the client's time-out, on a loaded machine.
        ASSERT_TRUE(waitUntil([&] { return network.spoilt().size() > spoilt; }));
        if (restarts) {
            const Value before = serverSide();
            game().booter->reboot();
            advance(6000);
            waitsForAnswers = true;
            ASSERT_TRUE(awaitReady());
            onOpened();
            network.release();
            // Until the held copy has reached the server, which it does on the proxy's own thread.
            for (int wait = 0; wait < 200 && serverSide() == before; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The server tells the game of it with the next poll.
            advance(Data::pollingDefault * 1000 + 2000);
        } else if (fault == Fault::stall || fault == Fault::held) {
            advance(6000);
            network.release();
        }
        waitsForAnswers = true;
        advance(8000);
        ASSERT_NO_FATAL_FAILURE(recover());
        if (retried) {
            EXPECT_EQ(reboots, rebooted);
            EXPECT_TRUE(!row.done || row.done());
        }
        EXPECT_EQ(clientSide(), serverSide());
        // A copy that the network held reaches the server only now, and must change nothing.
        advance(3000);
        EXPECT_EQ(clientSide(), serverSide());
    }
}

/// The login's first copy meets a failing host, which answers for the server or spoils its reply.
struct LoginOnAFaultyHost : testing::TestWithParam<FaultyNetwork::Fault>, FaultyHostClub {
    FaultyNetwork network{server.url(), 1, 1, clock, 6000};
};

TEST_P(LoginOnAFaultyHost, OpensTheClubThatTheServerHoldsAndNeverAnEmptyOne)
{
    network.enable(false);
    start({.host = network.url()});
    memberId = me().memberId;
    const auto held = [&] {
        Value seen = club(city().premium(), city(), {me().team.get(), me().juniorTeam.get()});
        seen.set("pseudo", me().pseudo);
        seen.set("buildings", static_cast<double>(city().buildings.size()));
        return seen;
    };
    const Value before = held();
    network.spoilPath("/rest/connect", GetParam());
    restart();
    EXPECT_EQ(network.spoilt().size(), 1U);
    EXPECT_EQ(held(), before);
    EXPECT_FALSE(me().pseudo.empty());
}

using Fault = FaultyNetwork::Fault;
INSTANTIATE_TEST_SUITE_P(, LoginOnAFaultyHost,
                         testing::Values(Fault::gateway, Fault::jsonGateway, Fault::garbled, Fault::misshapen,
                                         Fault::emptied));

INSTANTIATE_TEST_SUITE_P(, EveryRouteOnAFaultyHost,
                         testing::Values(HostFailing{Fault::gateway}, HostFailing{Fault::jsonGateway},
                                         HostFailing{Fault::garbled}, HostFailing{Fault::misshapen},
                                         HostFailing{Fault::emptied}, HostFailing{Fault::refuse},
                                         HostFailing{Fault::drop}, HostFailing{Fault::cut},
                                         HostFailing{Fault::truncate}, HostFailing{Fault::reshape},
                                         HostFailing{Fault::late}, HostFailing{Fault::stall}, HostFailing{Fault::held},
                                         HostFailing{Fault::held, true}));

} // namespace
} // namespace fc::test
