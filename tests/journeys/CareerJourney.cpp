/*
 * Plays a club through long stretches of its career and checks that client and server keep the
 * same story. One test follows a fixed path: local seasons won match by match, a matchday with the
 * game open, further ones with it closed, then the cup up to its final. The other draws random
 * actions from a seed, lets time pass between them and compares the club before and after a
 * restart. Both fixtures rest on ScriptedClub, whose start() has to run before any step that reads
 * the club.
 */
#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/competition/CHCup.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CInfirmary.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTraining.h"
#include "game/model/league/League.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "server/core/World.h"
#include "server/model/Squad.h"
#include "support/game/ScriptedClub.h"

#include <gtest/gtest.h>
#include <random>

namespace fc::test {

using namespace game;
using namespace TimeUtils;

struct Career : testing::Test, ScriptedClub {
    Career() { start(); }

    // Looked up on each call instead of being kept, so that the tests read the current team after
    // a restart.
    Team& team() { return *me().team; }

    // Wins enough matches to finish the season, then waits for the club to be moved to a new
    // league. The old league is held in `season`, both to notice the change and to compare the
    // levels. A failed assertion leaves just this method, which is why the caller wraps it.
    void winLocalSeason()
    {
        const auto season = team().league;
        // One match against each other team: a league of 8 takes 7 rounds, with day going from 1
        // to 7.
        for (std::size_t day = 1; day < season->teams.size(); ++day)
            playNext(firstTeam());
        ASSERT_TRUE(advanceUntil([&] { return team().league != season; }));
        ASSERT_GT(team().league->level, season->level);
    }

    /// Strong enough to beat anybody, with substitutes for any injury.
    void signStars()
    {
        // The edit goes to the squad in the server's world, not to the client's team. The test
        // makes it before the restart under which the missed matches are played.
        change([](server::World& world, server::Member& member) {
            for (const auto& player : world.get<server::Squad>(member.id).team->players)
                player->attack = player->defense = 500;
        });
    }

    /// Checks that the server's copy of a fixture plays out as the stored score says.
    void replay(const Match& match)
    {
        // An empty outcome means that the request succeeded.
        ASSERT_EQ(outcome(firstTeam().cmatches->replay(match)), "");
        // The stored match already counts as completed. Without this reset the wait below would
        // end at once, and the scores would be compared without anything having been played.
        lastShown->uncomplete();
        ASSERT_TRUE(advanceUntil([&] { return lastShown->completed(); }));
        EXPECT_EQ(std::pair(lastShown->scoreDom, lastShown->scoreExt), std::pair(match.scoreDom, match.scoreExt));
    }

    // Searches the current league, so the id must belong to one of its matches: the search result
    // is dereferenced straight away. Matches are fetched again by id here because a pointer taken
    // earlier may not be the object that the league holds now.
    std::shared_ptr<Match> fixture(const std::string& matchId)
    {
        return *std::ranges::find(team().league->matchs, matchId, &Match::matchId);
    }
};

TEST_F(Career, FromTheLocalLeaguesToTheCupFinal)
{
    grant({.premium = 1000});
    ASSERT_EQ(outcome(firstTeam().cleague->get()), "");
    // The fatal failure check also ends this loop: a season that could not be won would leave the
    // league local forever.
    while (team().league->local)
        ASSERT_NO_FATAL_FAILURE(winLocalSeason());

    // One matchday with the game open: the fixture plays with the tactics of that moment.
    const auto opener = firstTeam().cmatches->getNextMatch();
    firstTeam().cstrategy->formation("5-4-1");
    advance(2500);
    // The jump lands just past the kick-off.
    jump(opener->startDelay() + 1);
    advance(5000);
    ASSERT_TRUE(fixture(opener->matchId)->completed());
    // The argument tells whether the dom team is our own, so the formation read is that of our
    // club on whichever side it plays.
    EXPECT_EQ(opener->side(opener->dom()->own()).strategy.formation, "5-4-1");
    replay(*fixture(opener->matchId));

    // Three with the game closed, which one request reports.
    signStars();
    const auto missed = firstTeam().cmatches->getNextMatch();
    const int saves = sent("POST /league/matchs");
    // The difference of the two start times is one matchday. With matchdays a day apart, this
    // lands two days and a minute after the kick-off of `missed`, so that match and the two after
    // it have begun.
    restart(missed->startDelay() + 2 * (*missed->startTime - *opener->startTime) + MINUTE);
    advance(5000);
    EXPECT_EQ(sent("POST /league/matchs"), saves + 1);
    // The opener and the three missed matches make four played; with steps counted from zero, the
    // next one is step 4.
    EXPECT_EQ(firstTeam().cmatches->getNextMatch()->step, 4);
    replay(*fixture(missed->matchId));

    const int level = team().league->level;
    // Relies on the list of matches ending with the last matchday of the season.
    restart(team().league->matchs.back()->startDelay() + MINUTE);
    ASSERT_TRUE(advanceUntil([&] { return team().league->level > level; }));
    ASSERT_TRUE(team().hcup);

    // Each turn restarts the game a minute after the kick-off of the next cup match, until no
    // match is left.
    while (const auto next = team().hcup->getNextMatch()) {
        restart(next->startDelay() + MINUTE);
        // The next match must have changed, or the loop would never end. After the final there is
        // none, and the empty text stands for it.
        ASSERT_NE(team().hcup->getNextMatch() ? team().hcup->getNextMatch()->matchId : "", next->matchId);
    }
    const Match& final = *team().hcup->steps.back().front();
    EXPECT_TRUE(final.won());
    replay(final);

    // The client books the reward itself before it quits the cup. The premium read after that must
    // survive the restart, which shows that the server granted the same amount.
    ccity().ccurrencies->addReward(team().hcup->getReward(team()));
    ASSERT_EQ(outcome(firstTeam().chcup->quit()), "");
    const double premium = city().premium();
    restart();
    EXPECT_FALSE(team().hcup);
    EXPECT_EQ(city().premium(), premium);
    EXPECT_GE(await(firstTeam().getRecords()).value().size(), 2u);
}

/// Whatever the client allows, the server accepts, and both end up with the same club.
struct RandomPlay : testing::TestWithParam<unsigned>, ScriptedClub {
    // The same seed repeats the same play as long as the draws keep their number and order, so an
    // added or removed draw changes the whole sequence.
    std::mt19937 random{GetParam()};

    // The list must not be empty, since its size is the divisor.
    template <class List>
    auto pick(const List& list)
    {
        return list[random() % list.size()];
    }

    // Tries one action on the town. Its result is not looked at, because the client may well
    // decline it; what counts is that both sides agree later.
    void actInCity()
    {
        CBuildings& buildings = *ccity().cbuildings;
        const auto any = pick(city().buildings);
        switch (random() % 6) {
        case 0: buildings.add(*pick(buildings.getBuildingTypes()), buildings.getFreePosition()); break;
        case 1: buildings.upgrade(any); break;
        case 2: buildings.upgrade(building("main")); break;
        case 3: buildings.cancel(any); break;
        case 4: buildings.accelerate(any); break;
        default:
            // The building on plot 0 stays where it is; the others may go to plots 1 to 26, taken
            // or not.
            if (any->position != 0)
                buildings.move(any, static_cast<int>(1 + random() % 26));
        }
    }

    void actInTeam(CTeam& cteam)
    {
        const auto& players = cteam.team->players;
        const auto any = pick(players);
        // Keeps at least 12 players: with 13 a substitute may go, with 12 nobody does.
        const bool canSpare = !any->isStarter() && players.size() > 12;
        switch (random() % 8) {
        case 0: cteam.ctraining->train(any, Player::Attribute::attack); break;
        case 1: cteam.ctraining->train(any, Player::Attribute::defense); break;
        case 2: cteam.swap(any, pick(players)); break;
        case 3: cteam.cinfirmary->heal(any); break;
        // Recruiting goes through the first team's controller even when the turn is for the junior
        // team.
        case 4: firstTeam().recruitJunior(any); break;
        case 5:
            if (cteam.team->junior)
                cteam.dismiss(any);
            else if (canSpare)
                random() % 2 ? cteam.sell(any) : cteam.cauctions->sell(any);
            break;
        case 6: cteam.cstrategy->formation(std::string(pick(DataStrategy::formations))); break;
        default:
            // Gives 0-1, 1-1 or 2-1, so that defeats, draws and wins all come up.
            liveScore = {static_cast<double>(random() % 3), 1};
            if (outcome(cteam.cleague->get()).empty())
                playNext(cteam);
        }
    }

    /// It stops when a work ends, since the client counts that building's production from the tick that sees it.
    void pass(double time)
    {
        // Cuts the time down to just past the nearest end of a work: with 40 seconds left on one,
        // a pass of three minutes becomes 40 seconds and 1. A work without a remaining time counts
        // as ended.
        for (const auto& work : ccity().cbuildings->wipBuildings)
            time = std::min(time, work->remainingTime().value_or(0) + 1);
        jump(time);
        ccity().enterFrame();
    }

    /// Without the times, and the balances that production changes.
    Value snapshot()
    {
        Value club = Record{{"premium", city().premium()}};
        // Buildings are stored under their id and players under theirs, so a different order after
        // the restart makes no difference.
        for (const auto& each : city().buildings)
            club.slot("buildings")
                .set(std::to_string(each->buildingId),
                     Value::List{each->type, each->level, each->position, each->isUpgrading()});
        for (const auto& team : {me().team, me().juniorTeam}) {
            club.slot(team->teamId).set("formation", team->strategy->formation);
            for (const auto& player : team->players)
                club.slot(team->teamId)
                    .set(player->playerId, Value::List{player->position, player->attack, player->defense,
                                                       player->trainings, player->injured()});
        }
        return club;
    }
};

TEST_P(RandomPlay, TheServerRefusesNothingAndAgreesInTheEnd)
{
    start();
    grant({.premium = 20000});
    for (int turn = 0; turn < 200; ++turn) {
        if (random() % 2)
            actInCity();
        else
            actInTeam(random() % 2 ? firstTeam() : juniorTeam());
        // Lets the action settle before time may pass or the next action begins.
        settle();
        if (random() % 4 == 0)
            pass(pick(std::array{SECOND, 5 * SECOND, 3 * MINUTE}));
    }
    advance(4000);
    ccity().enterFrame();

    const Value before = snapshot();
    // Holds the city from before the restart, so that its balances can still be read beside the
    // new ones.
    const auto cityBefore = ccity().city;
    restart();
    const Value after = snapshot();
    for (const auto& [part, value] : before.record())
        EXPECT_EQ(after[part], value) << part;
    // Balances move with production, so they get a margin that grows with it: a production of 1200
    // allows a difference of 3 + 1200 / 600 = 5.
    for (const auto kind : {Currency::MONEY, Currency::HEALS, Currency::TRAINING, Currency::RECRUITER})
        EXPECT_NEAR(city().balance(kind), cityBefore->balance(kind), 3 + city().production(kind) / 600)
            << Currency::name(kind);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1u, 2u, 3u));

} // namespace fc::test
