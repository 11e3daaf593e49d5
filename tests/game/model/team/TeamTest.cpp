/*
 * Checks how a team keeps its squad in order when players are sold, added or refreshed, and how
 * injuries and match attempts depend on the clock. The fixture makes a team of fifteen and prints
 * its tail as post and position, so one string shows both the order of the list and the numbers in
 * it. Time moves only when a test calls jump.
 */
#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "game/model/Clock.h"
#include "platform/runtime/Json.h"
#include "support/rules/TestRules.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

using TimeUtils::HOUR;

class TeamTest : public testing::Test, public test::TestLoop {
protected:
    /// The list from the last starter on.
    std::string bench() const
    {
        std::string text;
        for (std::size_t index = 10; index < team->players.size(); ++index)
            text += team->players[index]->post + std::to_string(team->players[index]->position) + " ";
        return text;
    }

    void add(const char* post, int position, int attack)
    {
        // The asked position is only a wish: addPlayer may replace it or shift the others to keep
        // positions unique.
        team->addPlayer(std::make_shared<Player>(Player{.post = post, .position = position, .attack = attack}));
    }

    const Data& data = test::loadTables();
    std::shared_ptr<Team> team = test::makeTeam("1", 100, 15);
};

TEST_F(TeamTest, SellingClosesTheGapWithoutSharingAPosition)
{
    EXPECT_EQ(bench(), "A10 G12 D13 M14 A11 ");
    // Position 12 falls free, so 13 and 14 move down to 12 and 13, while 11 stays.
    team->removePlayer(*team->getPlayer("1.12"));
    EXPECT_EQ(bench(), "A10 D12 M13 A11 ");
    // This player does not belong to the team. Closing a gap at his position 0 would lower the
    // numbers expected below by one more.
    team->removePlayer(Player{.position = 0});
    team->removePlayer(*team->getPlayer("1.3"));
    EXPECT_EQ(bench(), "A10 D11 M12 ");
    // Selling a starter moves up those behind him, and the man who had position 11 now has 10 as
    // the last starter.
    EXPECT_EQ(team->players[10]->playerId, "1.11");
}

TEST_F(TeamTest, ANewPlayerGetsAPositionOfHisOwn)
{
    add("D", 99, 200);
    // Position 99 becomes 15, the next one free. His attack of 200 places him ahead of the other
    // defender in the list.
    EXPECT_EQ(bench(), "A10 G12 D15 D13 M14 A11 ");
    // He has no id yet, as a recruit until the server names him, and no message without one is about him.
    EXPECT_EQ(team->getPlayer(""), nullptr);
    add("AM", 13, 10);
    // Position 13 was taken, so the newcomer keeps it, and 13, 14 and 15 move up to 14, 15 and 16.
    EXPECT_EQ(bench(), "A10 G12 D16 D14 M15 AM13 A11 ");

    team->players.clear();
    EXPECT_TRUE(std::isnan(team->getAttribute(Player::Attribute::quality)));
    add("G", 5, 10);
    // In an empty squad the first player gets 0, whatever he asked for.
    EXPECT_EQ(team->players[0]->position, 0);
    EXPECT_EQ(team->players[0]->team.lock(), team);
}

TEST_F(TeamTest, ARefreshOrdersTheSquadAndActivatesItsTactics)
{
    // The players arrive in the wrong order and must be sorted by position. Strategy y is
    // disabled, which leaves x to become the active one.
    JSONUtils::fromJSON(team, Json::parse(R"({"starsMin": 2, "starsMax": 12,
        "players": [{"playerId": "b", "position": 1}, {"playerId": "a", "position": 0, "attack": 7, "defense": 8}],
        "strategies": {"x": {"formation": "5-4-1", "passSpeed": 1}, "y": {"enabled": false}}})"));
    EXPECT_EQ(team->players[0]->playerId, "a");
    EXPECT_EQ(team->players[0]->start(), 3.5);
    EXPECT_EQ(team->strategy->getPassSpeed(), 20);
    EXPECT_EQ(team->strategy->positions().game[5], (Point{25, 53.5}));
}

TEST_F(TeamTest, AnInjuryTakesAHealForEachHourBegun)
{
    Player& player = *team->players[0];
    // A begun hour costs a full heal: exactly three hours take 3 and a millisecond more takes 4. A
    // time already past needs none and means he is fit.
    for (const auto& [left, heals] : {std::pair{-1.0, 0}, {HOUR / 2, 1}, {3 * HOUR, 3}, {3 * HOUR + 1, 4}}) {
        player.injuryTime = currentTime() + left;
        EXPECT_EQ(player.requiredHeals(), heals);
        EXPECT_EQ(player.injured(), heals > 0);
    }
}

TEST_F(TeamTest, AttemptsComeBackOneEachPeriod)
{
    team->juniorMatchMax = 3;
    team->juniorNextMatchTime = currentTime();
    jump(1.5 * HOUR);
    // Without a period nothing comes back, however much time has passed.
    EXPECT_EQ(team->juniorMatchCount(), 0);
    team->juniorNextMatchTimeInit = HOUR;
    // One attempt came back at the start and another after an hour. The next is due at two hours,
    // half an hour from now.
    EXPECT_EQ(team->juniorMatchCount(), 2);
    EXPECT_EQ(team->juniorNextMatchDelay(), HOUR / 2);
    jump(10 * HOUR);
    // Five more periods would have passed than are needed, but the count stops at the maximum of
    // 3.
    EXPECT_EQ(team->juniorMatchCount(), 3);
}

} // namespace
} // namespace fc::game
