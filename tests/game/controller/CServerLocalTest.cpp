/*
 * Checks the club that the game makes up when it starts in local mode: its buildings, players,
 * junior league and auctions, and which requests are answered without a connection.
 */
#include "foundation/utils/TimeUtils.h"
#include "game/controller/CServer.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "support/game/Journey.h"

#include <gtest/gtest.h>

namespace fc::test {

using namespace game;

struct OfflineClub : testing::Test, Journey {
    // Starting in the constructor gives each test a running club of its own.
    OfflineClub() { start({.local = true}); }
};

TEST_F(OfflineClub, StartsReadyMadeWithoutAServer)
{
    EXPECT_EQ(me().premium(), 1000000u);
    EXPECT_EQ(building("main")->position, 0);
    EXPECT_EQ(building("bank")->position, 1);
    EXPECT_EQ(me().team->players.size(), 15u);
    EXPECT_EQ(std::ranges::count_if(me().team->players, &Player::injured), 2);

    const League& league = *me().juniorTeam->league;
    EXPECT_EQ(league.teams.size(), 14u);
    // Each of the 14 teams meets each other once: 14 * 13 / 2 = 91 matches, 13 of them for one
    // team.
    EXPECT_EQ(league.matchs.size(), 91u);
    EXPECT_EQ(
        std::ranges::count_if(league.matchs, [&](const auto& match) { return match->involves(me().juniorTeam.get()); }),
        13);
    EXPECT_GT(me().juniorTeam->juniorMatchCount(), 0);
}

TEST_F(OfflineClub, ListsTheSameAuctionsAndReadsNothingElse)
{
    const auto first = await(firstTeam().cauctions->get()).value();
    jump(TimeUtils::MINUTE);
    const auto second = await(firstTeam().cauctions->get()).value();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(first, second);
    // A minute has passed since the first read, yet about five are left, so the time counts from
    // the latest read.
    EXPECT_NEAR(second[0]->relativeTime(), 5 * TimeUtils::MINUTE, 100);

    // Reading a single team fails as not connected, while the path of the list below still
    // resolves.
    EXPECT_EQ(await(firstTeam().cserver->get("1")).reason().message, Err::NETWORK_NOT_CONNECTED);
    EXPECT_TRUE(await(cmain().cserver->get("/teams")).resolved());
}

} // namespace fc::test
