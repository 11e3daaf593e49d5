/*
 * Reads small JSON records into leagues and cups, then checks the ranks, fixtures and rewards they
 * give. The fixture brings in a test loop, whose clock is moved by hand with advance, and loads
 * the data tables before a test body runs. Points are added match by match and ranks exist after
 * sortTeams, so the order of those calls matters. The cup tests read several records into one
 * Tournament and call init after each read, because its stages follow from the matches just read.
 */
#include "foundation/meta/JsonTable.h"
#include "game/data/DataLeague.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "platform/runtime/Json.h"
#include "support/rules/TestRules.h"
#include "support/runtime/TestLoop.h"

#include <gtest/gtest.h>

#include <map>

namespace fc::game {
namespace {

class LeagueTest : public testing::Test, public test::TestLoop {
protected:
    const Data& data = test::loadTables();
};

TEST_F(LeagueTest, RanksByPointsThenWinsThenGoals)
{
    // The rows come in three shapes: with points already earned, with a bare id, and with the id
    // inside a nested team. The last match has no scores, so it stands for a fixture still to be
    // played.
    auto league = JSONUtils::read<League>(Json::parse(R"({
        "teams": [{"teamId": "1", "points": 2}, {"teamId": "2"}, {"team": {"teamId": "3"}}, {"teamId": "4"}],
        "matchs": [{"domTeamId": "2", "extTeamId": "4", "scoreDom": 1, "scoreExt": 0},
                   {"domTeamId": "4", "extTeamId": "3", "scoreDom": 1, "scoreExt": 3},
                   {"domTeamId": "1", "extTeamId": "4", "scoreDom": 2, "scoreExt": 2},
                   {"domTeamId": "1", "extTeamId": "2"}]})"));
    // The unplayed match passes through here too and must leave both its teams as they were.
    for (const auto& match : league.matchs)
        league.addPoints(*match);
    league.sortTeams();

    std::vector<std::tuple<std::string, int, int, int>> table;
    for (const auto& row : league.teams)
        table.emplace_back(row->id(), row->rank, row->points, row->goals);
    // Team 1 starts with 2 points and draws 2-2, which makes 3 points with no win. Teams 3 and 2
    // have 3 points from a win each, so goal difference parts them, +2 against +1. Team 4 loses by
    // 1 and by 2 and draws once: 1 point and -3.
    EXPECT_EQ(table, (decltype(table){{"3", 1, 3, 2}, {"2", 2, 3, 1}, {"1", 3, 3, 0}, {"4", 4, 1, -3}}));
    // The team asked about is a new object with the same id, so the row is found by id and not by
    // pointer.
    EXPECT_EQ(league.getRank(test::makeTeam("2").get()), 2);
    EXPECT_EQ(league.getNextMatch(), league.matchs[3]);
    // Team 3 has one match and it is already scored, which leaves it nothing to play.
    EXPECT_EQ(league.getNextMatch(test::makeTeam("3").get()), nullptr);

    // The limit itself does not count as late: after 30000 no update is due, and one tick more
    // makes it due.
    advance(30000);
    EXPECT_FALSE(league.requiresUpdate());
    advance(1);
    EXPECT_TRUE(league.requiresUpdate());
}

TEST_F(LeagueTest, ARankEarnsTheNarrowestBracket)
{
    // A key is the last rank its bracket covers. Rank 3 lies within both 3 and 9 and takes the 99
    // of the narrower one, rank 4 takes 10, while ranks 0 and 10 lie outside both and fall back to
    // an empty reward.
    const League league{.rewards = {{9, {.money = 10}}, {3, {.money = 99}}}};
    for (const auto& [rank, money] : {std::pair{0, 0}, {1, 99}, {3, 99}, {4, 10}, {9, 10}, {10, 0}})
        EXPECT_EQ(league.getReward(rank).value_or(Reward()).money, money) << rank;
}

TEST_F(LeagueTest, ALinkedSeasonCanBeWrittenAndFreed)
{
    const auto team = test::makeTeam("1");
    team->league = JSONUtils::read<std::shared_ptr<League>>(DataLeague::generate(*team));
    // The first row gets the very object under test in place of its generated copy, so that a
    // match can lead back to it.
    team->league->teams[0]->team = team;
    // Teams now own the league and the league owns the teams. Reference counts alone would never
    // free such a ring.
    for (const auto& row : team->league->teams)
        row->team->league = team->league;
    team->league->initMatches();
    EXPECT_EQ(team->league->matchs[0]->dom(), team);

    // Writing has to stop at the link back, or it would go round the ring without end. The nested
    // team is written with its players but with a null league.
    const Value bot = JSONUtils::toJSON(*team)["league"]["teams"].at(1)["team"];
    EXPECT_EQ(bot["players"].size(), 11u);
    EXPECT_TRUE(bot["league"].isNull());

    // A weak pointer watches the season without keeping it alive, so it expires as soon as the
    // last owner lets go.
    const std::weak_ptr<League> season = team->league;
    team->leaveCompetitions();
    EXPECT_TRUE(season.expired());
    EXPECT_EQ(team.use_count(), 1);
}

TEST_F(LeagueTest, TheCupPadsItsStagesAndRewardsTheDeepestReached)
{
    Tournament cup;
    // Rewards are keyed by the step a team gets to, where 0 stands for winning the final.
    JSONUtils::fromJSON(cup, Json::parse(R"({"leagues": [{}, {}],
        "rewards": {"0": {"money": 100}, "1": {"money": 50}, "2": {"money": 20}}})"));
    cup.init();
    // Two stages exist before a single cup match has been read, and the first already holds two
    // places.
    ASSERT_EQ(cup.steps.size(), 2u);
    EXPECT_EQ(cup.steps[0].size(), 2u);
    EXPECT_EQ(cup.getNextMatch(), nullptr);

    JSONUtils::fromJSON(cup, Json::parse(R"({"cup": [
        {"step": 2, "startTime": 20, "domTeamId": "1", "extTeamId": "2"},
        {"step": 2, "startTime": 10, "domTeamId": "3", "extTeamId": "4"},
        {"step": 1, "startTime": 30, "domTeamId": "1", "extTeamId": "4", "scoreDom": 0, "scoreExt": 2}]})"));
    cup.init();
    // The second match starts at 10 and the first at 20, so start time decides and not the place
    // in the list.
    EXPECT_EQ(cup.getNextMatch(), cup.cup[1]);
    // The record says nothing of noDraw, yet a cup match carries it.
    EXPECT_TRUE(cup.cup[0]->noDraw);
    // Team 4 won the final (100), team 1 lost it (50) and team 2 got no further than step 2 (20).
    // Team 9 never played in the cup, but value() still needs a reward there, one without money.
    for (const auto& [id, money] : {std::pair{"4", 100}, {"1", 50}, {"2", 20}, {"9", 0}})
        EXPECT_EQ(cup.getReward(*test::makeTeam(id)).value().money, money) << id;
}

TEST_F(LeagueTest, ATeamIsOutOfTheCupOnlyWhenNoDrawCanBringItAFixture)
{
    Tournament cup;
    JSONUtils::fromJSON(cup, Json::parse(R"({"leagues": [{"matchs": [
        {"startTime": 5, "domTeamId": "1", "extTeamId": "9", "scoreDom": 1, "scoreExt": 0}]}, {}]})"));
    cup.init();
    // Before the draw nobody knows who went through.
    for (const char* id : {"1", "9"})
        EXPECT_FALSE(cup.isOut(*test::makeTeam(id))) << id;

    // Puts the next state of the knockout into the same cup. The init call must follow the read,
    // as the checks rely on the stages built from it.
    const auto draw = [&](const char* knockout) {
        JSONUtils::fromJSON(cup, Json::parse(knockout));
        cup.init();
    };
    const auto expectOut = [&](const std::map<std::string, bool>& cases) {
        // The number of cup matches in the message tells which of the draws a failure belongs to.
        for (const auto& [id, out] : cases)
            EXPECT_EQ(cup.isOut(*test::makeTeam(id)), out) << id << " after " << cup.cup.size();
    };
    draw(R"({"cup": [{"step": 2, "startTime": 20, "domTeamId": "1", "extTeamId": "2"},
                     {"step": 2, "startTime": 20, "domTeamId": "3", "extTeamId": "4", "scoreDom": 0, "scoreExt": 1}]})");
    // Teams 1 and 2 have yet to meet, team 3 has lost, and team 4 waits for a final that is not
    // drawn. Team 9 is out because the draw has been made without it.
    expectOut({{"1", false}, {"2", false}, {"3", true}, {"4", false}, {"9", true}});
    draw(R"({"cup": [{"step": 2, "startTime": 20, "domTeamId": "1", "extTeamId": "2", "scoreDom": 2, "scoreExt": 1},
                     {"step": 2, "startTime": 20, "domTeamId": "3", "extTeamId": "4", "scoreDom": 0, "scoreExt": 1}]})");
    // Both winners stay in although neither has a fixture, since the final can still bring them
    // one.
    expectOut({{"1", false}, {"2", true}, {"4", false}});
    draw(R"({"cup": [{"step": 2, "startTime": 20, "domTeamId": "1", "extTeamId": "2", "scoreDom": 2, "scoreExt": 1},
                     {"step": 2, "startTime": 20, "domTeamId": "3", "extTeamId": "4", "scoreDom": 0, "scoreExt": 1},
                     {"step": 1, "startTime": 30, "domTeamId": "1", "extTeamId": "4", "scoreDom": 0, "scoreExt": 2}]})");
    // After the final even its winner counts as out: being out means having no more matches to
    // come, not having lost.
    expectOut({{"1", true}, {"4", true}});
}

} // namespace
} // namespace fc::game
