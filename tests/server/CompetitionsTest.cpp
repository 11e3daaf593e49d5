#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "game/data/Data.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "server/features/Cups.h"
#include "server/model/Competition.h"
#include "support/rules/TestRules.h"
#include "support/server/ServerTest.h"

namespace fc::test {
namespace {

using TimeUtils::HOUR;
using TimeUtils::MINUTE;

struct CompetitionsTest : ServerTest {
    CompetitionsTest() { loadTables(); }

    /// Scores for the unplayed fixtures: the member wins each of theirs, and the home side the others.
    static Value resultsFor(const TestClient& client, const Value& fixtures)
    {
        Value::List results;
        for (const Value& match : fixtures.list())
            if (!match.has("scoreDom"))
                results.push_back(Record{{"matchId", match["matchId"]},
                                         {"scoreDom", 1},
                                         {"scoreExt", match["extTeamId"] == client.id() ? 2 : 0}});
        return results;
    }

    static server::Report play(const Value& match, const Value& dom, const Value& ext)
    {
        return server::simulate({.seed = match["seed"].toInt()}, dom, ext);
    }
};

TEST_F(CompetitionsTest, LiveAttemptsRunOutComeBackOrAreBought)
{
    const Value first = ann.record["juniorTeam"]["league"]["matchs"].at(0);
    ASSERT_EQ(first["domTeamId"], ann.record["juniorTeam"]["teamId"]);
    Record match{{"junior", true}, {"matchId", first["matchId"]}};
    for (int left = 2; left >= 0; --left) {
        EXPECT_EQ(ann.call("POST /league/matchs/start", match)["juniorMatchCount"], left);
        EXPECT_EQ(ann.call("POST /league/matchs/loss", match)["players"].size(), 2U);
    }
    EXPECT_FALSE(ann.call("POST /league/matchs/loss", match).has("trainingPoints"));
    EXPECT_EQ(ann.refusal("POST /league/matchs/start", match), "match.noAttempt");
    EXPECT_EQ(ann.refusal("POST /league/end", match), "league.notFinished");
    pass(5 * MINUTE);
    ann.call("POST /league/matchs/start", match);
    grant(ann, {.premium = 10});
    match.set("force", true);
    EXPECT_EQ(ann.call("POST /league/matchs/start", match)["premium"], 7);
}

TEST_F(CompetitionsTest, ALossReportedAgainLeavesTheWaitForTheNextAttempt)
{
    // A device whose host failed sends the loss again after its next login, though the first may have arrived.
    const Value first = ann.record["juniorTeam"]["league"]["matchs"].at(0);
    const Record match{{"junior", true}, {"matchId", first["matchId"]}};
    ann.call("POST /league/matchs/start", match);
    const double wait = ann.call("POST /league/matchs/loss", match)["juniorNextMatchTime"].toNumber();
    pass(2 * MINUTE);
    const Value again = ann.call("POST /league/matchs/loss", match);
    EXPECT_EQ(again["juniorNextMatchTime"].toNumber(), wait - 2 * MINUTE);
    EXPECT_FALSE(again.has("trainingPoints"));
}

TEST_F(CompetitionsTest, ALossOfAnEarlierStartLeavesTheFixtureStartedAgainUnderWay)
{
    // One device's loss comes late, after another device of the club has started the same fixture again.
    const Value first = ann.record["juniorTeam"]["league"]["matchs"].at(0);
    const Record match{{"junior", true}, {"matchId", first["matchId"]}};
    const Value earlier = ann.call("POST /league/matchs/start", match)["attempt"];
    const Value later = ann.call("POST /league/matchs/start", match)["attempt"];
    ASSERT_NE(earlier, later);
    Record lost = match;
    lost.set("attempt", earlier);
    EXPECT_FALSE(ann.call("POST /league/matchs/loss", lost).has("trainingPoints"));
    lost.set("attempt", later);
    EXPECT_TRUE(ann.call("POST /league/matchs/loss", lost).has("trainingPoints"));
}

TEST_F(CompetitionsTest, MembersShareAProSeasonWhoseChampionPlaysTheCup)
{
    TestClient bob(server.url());
    setLeagueLevel(ann, 4);
    setLeagueLevel(bob, 4);
    ann.call("GET /league");
    const Value fixtures = bob.call("GET /league")["matchs"];
    ASSERT_EQ(ann.call("GET /league")["matchs"], fixtures);
    EXPECT_EQ(ann.refusal("POST /league/matchs", {{"matchs", resultsFor(ann, fixtures)}}), "match.notStarted");

    // Ann simulates with Bob's team as she was last sent it, and her report is the first.
    bob.call("POST /member", {{"pseudo", "Renamed"}, {"country", "DE"}});
    pass(24 * HOUR);
    ann.call("POST /league/matchs", {{"matchs", resultsFor(ann, fixtures)}});
    EXPECT_EQ(
        bob.call("POST /league/matchs", {{"matchs", resultsFor(bob, fixtures)}})["league"]["teams"].at(0)["teamId"],
        ann.id());
    const auto derby = std::ranges::find_if(fixtures.list(), [&](const Value& match) {
        return match["domTeamId"] == bob.id() && match["extTeamId"] == ann.id();
    });
    ASSERT_NE(derby, fixtures.list().end());
    EXPECT_EQ(bob.call("GET /matchs", {{"matchId", (*derby)["matchId"]}})["domCache"]["name"], "guest_" + bob.id());

    const Value ended = ann.call("POST /league/end");
    EXPECT_EQ(ended["team"]["caracMax"], 70);
    EXPECT_EQ(ann.refusal("DELETE /hcup"), "hcup.notFinished");
    pass(24 * HOUR);
    Value cup = ended["hcup"];
    for (const Value& group : ended["hcup"]["leagues"].list())
        cup = ann.call("POST /hcup/matchs", {{"matchs", resultsFor(ann, group["matchs"])}})["hcup"];
    for (const int stage : {4, 2, 1}) {
        EXPECT_EQ(cup["cup"].list().back()["step"], stage);
        cup = ann.call("POST /hcup/matchs", {{"matchs", resultsFor(ann, cup["cup"])}})["hcup"];
    }
    ann.call("DELETE /hcup");
    // Scores that another device of the member sends after that change nothing, and say that the cup has gone.
    const Value late =
        ann.call("POST /hcup/matchs", {{"matchs", resultsFor(ann, ended["hcup"]["leagues"].at(0)["matchs"])}});
    EXPECT_EQ(late["late"], true);
    EXPECT_FALSE(late.has("hcup"));
    EXPECT_EQ(ann.login()["premium"].toNumber(), 20 + cup["rewards"]["0"]["premium"].toNumber());
    EXPECT_EQ(ann.call("GET /records")["hcup"].at(0)["position"], 1);
    EXPECT_TRUE(bob.call("POST /league/end").has("league"));
}

TEST_F(CompetitionsTest, AChampionWhoNeverLeftHisLastCupLeavesItForTheNext)
{
    setLeagueLevel(ann, 4);
    const auto endSeason = [&] {
        const Value fixtures = ann.call("GET /league")["matchs"];
        pass(24 * HOUR);
        ann.call("POST /league/matchs", {{"matchs", resultsFor(ann, fixtures)}});
        return ann.call("POST /league/end");
    };
    const Value first = endSeason();
    ASSERT_TRUE(first["hcup"].isRecord());
    EXPECT_FALSE(first.has("hcupReward"));

    // Far above the bots, so that the engine leaves no doubt. None of the cup's scores has come, and the player never
    // left it.
    server.editMember(ann.id(), [&](server::World& world, server::Member& member) {
        for (const auto& player : world.get<server::Squad>(member.id).team->players)
            player->attack = player->defense = 99;
    });
    const double premium = ann.login()["premium"].toNumber();
    const Value ended = endSeason();
    ASSERT_TRUE(ended["hcup"].isRecord());
    ASSERT_TRUE(ended["hcupReward"].isRecord());
    for (const Value& group : ended["hcup"]["leagues"].list())
        for (const Value& match : group["matchs"].list())
            EXPECT_FALSE(match.has("scoreDom"));
    EXPECT_EQ(ann.call("GET /records")["hcup"].at(0)["position"], 1);
    EXPECT_EQ(ann.login()["premium"].toNumber(), premium + 20 + ended["hcupReward"]["premium"].toNumber());

    // Another device of the member still shows the first cup, and leaves it now: that changes nothing, and least of
    // all the cup that the team has entered since.
    const Value late = ann.call("DELETE /hcup", {{"hcupId", first["hcup"]["hcupId"]}});
    EXPECT_EQ(late["late"], true);
    EXPECT_EQ(ann.call("GET /hcup")["hcupId"], ended["hcup"]["hcupId"]);
    EXPECT_EQ(ann.login()["premium"].toNumber(), premium + 20 + ended["hcupReward"]["premium"].toNumber());

    // Nor does the end of the season that it shows, which was ended there: the answer brings the season and the cup
    // that the team plays now, and pays nothing.
    const Value lateEnd = ann.call("POST /league/end", {{"leagueId", first["league"]["leagueId"]}});
    EXPECT_EQ(lateEnd["late"], true);
    EXPECT_EQ(lateEnd["league"]["leagueId"], ended["league"]["leagueId"]);
    EXPECT_EQ(lateEnd["hcup"]["hcupId"], ended["hcup"]["hcupId"]);
    EXPECT_FALSE(lateEnd.has("hcupReward"));
    EXPECT_EQ(ann.login()["premium"].toNumber(), premium + 20 + ended["hcupReward"]["premium"].toNumber());
    EXPECT_EQ(ann.call("GET /records")["league"].list().size(), 2U);
    // An end that names no season, as older devices send it, is of the season that the team plays.
    EXPECT_EQ(ann.refusal("POST /league/end"), "league.notFinished");
    EXPECT_EQ(ann.refusal("POST /league/end", {{"leagueId", ended["league"]["leagueId"]}}), "league.notFinished");
}

TEST_F(CompetitionsTest, AWonChallengeTakesItsOpponentsPlaceWhichPaysByTheHour)
{
    const Value rival = ann.call("GET /matchs/challenges")["opponents"].at(0);
    const Record challenge{{"teamId", rival["teamId"]},
                           {"position", rival["testMatchRanking"]},
                           {"match", Record{{"scoreDom", 1}, {"scoreExt", 0}}}};
    const Value ladder = ann.call("POST /matchs/challenges/end", challenge);
    EXPECT_EQ(ladder["testMatchRanking"], 56);
    EXPECT_EQ(ladder["testMatchCount"], 4);
    EXPECT_EQ(ann.refusal("POST /matchs/challenges/end", challenge), "challenge.moved");
    pass(3 * HOUR);
    EXPECT_EQ(ann.login()["city"]["trainingPoints"].toNumber(),
              100 + 3 * ladder["rewards"]["60"]["trainingPoints"].toNumber());
}

TEST_F(CompetitionsTest, ALiveFixtureCountsOnlyOnceItWasStarted)
{
    const Value matchId = ann.call("GET /league")["matchs"].at(0)["matchId"];
    const Record win{{"matchs", Value::List{Record{{"matchId", matchId}, {"scoreDom", 1}, {"scoreExt", 0}}}}};
    EXPECT_EQ(ann.refusal("POST /league/matchs", win), "match.notStarted");
    ann.call("POST /league/matchs/start", {{"matchId", matchId}});
    EXPECT_TRUE(ann.call("POST /league/matchs", win).has("trainingPoints"));
    EXPECT_FALSE(ann.call("POST /league/matchs", win).has("trainingPoints"));
}

TEST_F(CompetitionsTest, AFixtureThatNobodyReportedStillReplaysToItsScore)
{
    TestClient bob(server.url());
    for (TestClient* client : {&ann, &bob}) {
        setLeagueLevel(*client, 4);
        client->call("GET /league");
    }
    pass(24 * HOUR);
    Value fixtures = ann.call("GET /league")["matchs"];
    const Value last = fixtures.list().back();
    fixtures.editList().pop_back();
    ann.call("POST /league/matchs", {{"matchs", resultsFor(ann, fixtures)}});
    ann.call("POST /league/end");

    const Value replay = bob.call("GET /matchs", {{"matchId", last["matchId"]}});
    const server::Report replayed = play(replay, replay["domCache"], replay["extCache"]);
    EXPECT_EQ(replay["scoreDom"], replayed.scoreDom);
    EXPECT_EQ(replay["scoreExt"], replayed.scoreExt);
}

TEST_F(CompetitionsTest, ATeamShortOfASideForfeitsAsOnTheDevice)
{
    const Value fixture = ann.call("GET /league")["matchs"].at(0);
    const Value full = ann.login()["team"];
    Value::List starters = full["players"].list();
    starters.resize(static_cast<std::size_t>(game::Data::current().team.nbPlayers) - 1);
    Value shortOfOne = full;
    shortOfOne.set("players", starters);

    const struct {
        Value dom, ext;
        int scoreDom, scoreExt;
    } cases[] = {
        {full, shortOfOne, 3, 0},
        {shortOfOne, full, 0, 3},
        {shortOfOne, shortOfOne, 0, 0},
        {full, Value(), 3, 0},
    };
    for (const auto& [dom, ext, scoreDom, scoreExt] : cases) {
        const server::Report report = play(fixture, dom, ext);
        EXPECT_EQ(report.scoreDom, scoreDom) << scoreExt;
        EXPECT_EQ(report.scoreExt, scoreExt) << scoreDom;
    }
}

TEST_F(CompetitionsTest, AGameThatIsRunningLearnsWhoTookABotsPlace)
{
    TestClient bob(server.url());
    setLeagueLevel(ann, 4);
    setLeagueLevel(bob, 4);
    auto league = JSONUtils::read<game::League>(ann.call("GET /league"));
    bob.call("GET /league");
    const auto newer = JSONUtils::read<game::League>(ann.call("GET /league"));

    league.adoptEntrants(newer);
    EXPECT_EQ(league.teams.size(), newer.teams.size());
    EXPECT_TRUE(league.getLeagueTeam(bob.id()));
    for (std::size_t i = 0; i < league.matchs.size(); ++i)
        EXPECT_EQ(std::tie(league.matchs[i]->domTeamId, league.matchs[i]->extTeamId),
                  std::tie(newer.matchs[i]->domTeamId, newer.matchs[i]->extTeamId));
}

TEST_F(CompetitionsTest, LeavingTheCupBeforeTheFinalIsReportedPaysItsRealOutcome)
{
    // Against bots far below or far above her, so that the engine leaves no doubt.
    for (const auto& [rating, level, position] : {std::tuple{60, 1, 1}, {1, 12, 2}}) {
        server.editMember(ann.id(), [&](server::World& world, server::Member& member) {
            auto& squad = world.get<server::Squad>(member.id);
            for (const auto& player : squad.team->players)
                player->attack = player->defense = rating;
            server::Cups::enter(world, squad, level);
        });
        pass(24 * HOUR);
        const Value groups = ann.call("GET /hcup")["leagues"];
        Value cup;
        for (const Value& group : groups.list())
            cup = ann.call("POST /hcup/matchs", {{"matchs", resultsFor(ann, group["matchs"])}})["hcup"];
        while (cup["cup"].list().back()["step"] != 1)
            cup = ann.call("POST /hcup/matchs", {{"matchs", resultsFor(ann, cup["cup"])}})["hcup"];
        ann.call("DELETE /hcup");
        EXPECT_EQ(ann.call("GET /records")["hcup"].list().back()["position"], position);
    }
}

TEST_F(CompetitionsTest, AnInjuredStarterGoesToTheBenchUntilHeIsHealed)
{
    setLeagueLevel(ann, 4);
    Value injury;
    for (int season = 0; season < 20 && injury.isAbsent(); ++season) {
        const Value fixtures = ann.call("GET /league")["matchs"];
        pass(24 * HOUR);
        const Value results = resultsFor(ann, fixtures);
        for (std::size_t i = 0; i < results.size() && injury.isAbsent(); ++i) {
            const Value reply = ann.call("POST /league/matchs", {{"matchs", Value::List{results.at(i)}}, {"pid", 0}});
            for (const Value& message : reply["polling"].list())
                injury = message["type"] == "player.injury" ? message["data"] : injury;
        }
        if (injury.isAbsent())
            ann.call("POST /league/end");
    }
    EXPECT_GE(injury["player"]["position"].toInt(), 11);
    EXPECT_LT(injury["swap"]["position"].toInt(), 11);
    ann.call("POST /players/heal", {{"playerIds", injury["player"]["playerId"]}});
    EXPECT_EQ(ann.login()["city"]["heals"].toNumber(), 100 - injury["player"]["injuryTime"].toNumber() / HOUR);
}

TEST_F(CompetitionsTest, ASquadTrainedWithItsFirstPointsBeatsMostOfItsLeague)
{
    const Value league = ann.call("GET /league");
    // Until the points run out, which refuses the training and takes nothing.
    for (int i = 0;
         !ann.call("POST /players/train", {{"trainings", ann.record["team"]["players"].at(i % 11)["playerId"].text() +
                                                             (i % 11 < 6 ? ":d" : ":a")}})
              .has("refused");)
        ++i;
    const Value team = ann.login()["team"];
    int wins = 0;
    for (const Value& row : league["teams"].list()) {
        if (row["teamId"] != ann.id()) {
            const server::Report report = play(league["matchs"].at(0), team, row["team"]);
            wins += report.scoreDom > report.scoreExt ? 1 : 0;
        }
    }
    EXPECT_GE(wins, 4);
}

} // namespace
} // namespace fc::test
