/*
 * Drives a club's first and junior teams through training, recruitment, healing, swaps, selling
 * and tactics, and checks both the local state and what reaches the server. Some changes show in
 * the local model at once but are sent later, in batches, so the tests advance the clock, count
 * requests in the log and often restart to read back what was stored. Server data can also be
 * edited directly, to set up conditions that the client may not know of.
 */
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CInfirmary.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTeamServer.h"
#include "game/controller/team/CTraining.h"
#include "minigames/server/MiniGamePolling.h"
#include "server/core/World.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"
#include "support/game/ScriptedClub.h"

#include <gtest/gtest.h>

namespace fc::test {

using namespace game;
using enum Player::Attribute;

struct ClubTeam : testing::Test, ScriptedClub {
    ClubTeam() { start(); }

    // The index is a place in the current list, so it can give another player after a recruitment
    // or a restart. Tests that follow one player keep the pointer.
    std::shared_ptr<Player> first(std::size_t index) { return me().team->players.at(index); }
    std::shared_ptr<Player> junior(std::size_t index) { return me().juniorTeam->players.at(index); }
};

TEST_F(ClubTeam, TrainingsArePricedOneByOneAndSentTogether)
{
    grant({.trainingPoints = 10000});
    const auto player = first(5);
    const Player before = *player;
    for (const auto attribute : {attack, attack, defense}) {
        // The price has to be read before the training, which raises it.
        const double left = city().trainingPoints() - player->trainingCost();
        ASSERT_EQ(outcome(firstTeam().ctraining->train(player, attribute)), "");
        EXPECT_EQ(city().trainingPoints(), left);
        // Each training starts the wait for the batch anew: nothing has been sent after six
        // seconds in all, and one request goes within 3.1 seconds of the last training.
        advance(2000);
    }
    EXPECT_GT(player->trainingCost(), before.trainingCost());
    EXPECT_EQ(sent("POST /players/train"), 0);
    advance(1100);
    EXPECT_EQ(sent("POST /players/train"), 1);

    const double points = city().trainingPoints();
    // The maximum is set in the local model alone, so the restart below still finds the server's
    // attack, two above where it began.
    player->attack = toInt32(me().team->caracMax);
    EXPECT_EQ(outcome(firstTeam().ctraining->train(player, attack)), "training.max");
    EXPECT_EQ(city().trainingPoints(), points);

    restart();
    EXPECT_EQ(first(5)->attack, before.attack + 2);
    EXPECT_EQ(first(5)->defense, before.defense + 1);
    EXPECT_EQ(city().trainingPoints(), points);
}

TEST_F(ClubTeam, ARecruitTakesHisLastTrainingAlongAndIsReplaced)
{
    EXPECT_EQ(outcome(firstTeam().recruitJunior(junior(11))), "error.proTeamRequired");
    setBuildingLevel("strategy", 1);
    const std::size_t juniors = me().juniorTeam->players.size();
    const auto recruit = junior(11);
    // This training is still waiting in the junior team's batch when he is recruited, and it must
    // reach the server all the same.
    ASSERT_EQ(outcome(juniorTeam().ctraining->train(recruit, attack)), "");
    ASSERT_EQ(outcome(firstTeam().recruitJunior(recruit)), "");
    EXPECT_FALSE(recruit->isStarter());
    // A new junior has taken the place of the one who left.
    EXPECT_EQ(me().juniorTeam->players.size(), juniors);
    EXPECT_EQ(outcome(firstTeam().recruitJunior(junior(11))), "junior.recruit.wait");

    restart();
    ASSERT_TRUE(me().team->getPlayer(recruit->playerId));
    EXPECT_EQ(me().team->getPlayer(recruit->playerId)->attack, recruit->attack);
}

// The server names a recruit only in its reply, and whatever is done to him meanwhile reaches it under that name.
TEST_F(ClubTeam, WhatIsDoneToARecruitBeforeTheServerNamesHimWaitsForHisName)
{
    // One thing done to a recruit who has no id yet; stays tells whether the team should still
    // have him after a restart.
    struct Case {
        const char* what;
        std::function<void(ClubTeam&, const std::shared_ptr<Player>&)> act;
        bool stays;
        bool injured = false; // before he is recruited
    };
    const std::vector<Case> cases{
        // A batch goes as soon as it is paid for, while the recruitment is still on its way.
        {"trained",
         [](ClubTeam& club, const auto& recruit) {
             club.firstTeam().ctraining->train(recruit, attack).then(Owner::forever(), [&club] {
                 club.firstTeam().ctraining->send();
             });
         },
         true},
        {"swapped in",
         [](ClubTeam& club, const auto& recruit) {
             EXPECT_TRUE(club.firstTeam().swap(recruit, club.first(10)).resolved());
         },
         true},
        {"healed",
         [](ClubTeam& club, const auto& recruit) {
             club.firstTeam().cinfirmary->heal(recruit).then(Owner::forever(),
                                                             [&club] { club.firstTeam().cinfirmary->send(); });
         },
         true, true},
        {"sold", [](ClubTeam& club, const auto& recruit) { club.firstTeam().sell(recruit); }, false},
        {"put up for auction", [](ClubTeam& club, const auto& recruit) { club.firstTeam().cauctions->sell(recruit); },
         false},
    };
    setBuildingLevel("strategy", 1);
    grant({.heals = 100, .trainingPoints = 10000, .recruiterPoints = 10000});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case recruits once, so the wait is cleared on the server first, or the second case
        // would be refused with junior.recruit.wait.
        change(
            [](server::World& world, server::Member& member) { world.get<server::Squad>(member.id).recruitTime = 0; });
        if (each.injured)
            change([id = std::stoi(junior(11)->playerId)](server::World& world, server::Member& member) {
                world.get<server::Squad>(member.juniorId).player(id)->injuryTime = world.now + TimeUtils::HOUR;
            });
        const int boots = bootCount();
        const auto recruit = junior(11);
        ASSERT_EQ(recruit->injured(), each.injured);
        // The recruitment resolves without any time passing, so the action on the next line comes
        // before the server's reply.
        ASSERT_TRUE(firstTeam().recruitJunior(recruit).resolved());
        each.act(*this, recruit);
        advance(4000);
        EXPECT_EQ(bootCount(), boots);
        ASSERT_FALSE(recruit->playerId.empty());
        // Taken from the local player before the restart, for comparison with what the server has
        // stored.
        const int rating = recruit->attack;
        const bool starter = recruit->isStarter();
        EXPECT_FALSE(recruit->injured());

        restart();
        const auto named = me().team->getPlayer(recruit->playerId);
        ASSERT_EQ(named != nullptr, each.stays);
        if (named) {
            EXPECT_EQ(named->attack, rating);
            EXPECT_EQ(named->isStarter(), starter);
            EXPECT_FALSE(named->injured());
        }
    }
}

TEST_F(ClubTeam, NothingMoreIsSentAboutARecruitWhomTheServerRefused)
{
    setBuildingLevel("strategy", 1);
    // Edited on the server alone, so the client lets the recruitment through and the refusal comes
    // with the reply. The swap waits for an id that never comes and must not be sent.
    server.editMember(me().memberId, [](server::World& world, server::Member& member) {
        world.get<server::Squad>(member.id).recruitTime = world.now + TimeUtils::DAY;
    });
    expectError("junior.recruit.wait");
    const auto recruit = junior(11);
    firstTeam().recruitJunior(recruit);
    firstTeam().swap(recruit, first(10));
    advance(1000);
    EXPECT_EQ(sent("POST /juniors/recruit"), 1);
    EXPECT_EQ(sent("POST /players/swap"), 0);
}

TEST_F(ClubTeam, RefusalsChangeNothing)
{
    // Copies of the lists of pointers: comparing them later shows the same players in the same
    // order, not that the players themselves are unchanged.
    const auto squad = me().team->players, juniors = me().juniorTeam->players;
    const int boots = bootCount();
    first(1)->injuryTime = TimeUtils::now2() + TimeUtils::HOUR;
    EXPECT_EQ(outcome(firstTeam().dismiss(first(11))), "noService");
    EXPECT_EQ(outcome(firstTeam().sell(junior(0))), "players.invalidPlayer");
    EXPECT_EQ(outcome(juniorTeam().sell(junior(0))), "juniorTeam");
    EXPECT_EQ(outcome(firstTeam().swap(first(0), first(0))), "player.badId");
    EXPECT_EQ(outcome(firstTeam().swap(first(11), first(12))), "players.substitutes");
    EXPECT_EQ(outcome(firstTeam().swap(first(1), first(11))), "player.injured");
    advance(3000);
    EXPECT_EQ(me().team->players, squad);
    EXPECT_EQ(me().juniorTeam->players, juniors);
    EXPECT_EQ(sent("POST /players/sell"), 0);
    EXPECT_TRUE(shows("The junior team can't do that."));
    EXPECT_EQ(bootCount(), boots);
}

TEST_F(ClubTeam, ARequestNamesItsVerbBeforeItsPathAndHasAPath)
{
    // Splitting gives one piece more than there are marks, which cancels out as the test compares
    // differences.
    const auto requests = [this] { return static_cast<int>(StringUtils::split(log, "http: ").size()); };
    const int before = requests();
    EXPECT_EQ(outcome(firstTeam().cserver->post("GET/records")), "");
    EXPECT_EQ(sent("GET /records"), 1);
    EXPECT_NE(outcome(firstTeam().cserver->post("records")), "");
    EXPECT_EQ(requests(), before + 2) << "only the first went out, and was answered";
}

TEST_F(ClubTeam, TacticsAreSavedOnceTheyRest)
{
    CStrategy& tactics = *firstTeam().cstrategy;
    tactics.edit(CStrategy::Slider::passSpeed, 1.7);
    advance(1000);
    tactics.formation("5-4-1");
    // This formation is not taken over, so the one before it stays. In the same way the slider
    // value 1.7 comes back as 1.
    tactics.formation("1-1-8");
    advance(2100);
    EXPECT_EQ(sent("POST /strategies"), 1);
    restart();
    EXPECT_EQ(me().team->strategy->passSpeed, 1);
    EXPECT_EQ(me().team->strategy->formation, "5-4-1");
}

TEST_F(ClubTeam, APushedInjuryFindsTheJuniorAndCostsAHealForEachHourBegun)
{
    const auto player = junior(3);
    // The pushed injuryTime is a duration, unlike the player's own field, which is set to a point
    // in time elsewhere.
    const Record injury{{"player", Record{{"playerId", player->playerId}, {"injuryTime", 90 * TimeUtils::MINUTE}}}};
    game().polling->handleHttpResponse(Value::List{Record{{"id", 1000}, {"type", "player.injury"}, {"data", injury}}},
                                       false);
    advance(1000);
    EXPECT_NEAR(player->injuryRemainingTime(), 90 * TimeUtils::MINUTE, 2000);
    EXPECT_TRUE(shows(player->name + " is injured"));

    const double heals = city().heals();
    // 90 minutes reach into a second hour, so it takes two heals, at one heal for each call.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(outcome(juniorTeam().cinfirmary->heal(player)), "");
    EXPECT_FALSE(player->injured());
    EXPECT_EQ(city().heals(), heals - 2);
}

} // namespace fc::test
