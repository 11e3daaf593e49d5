/*
 * Plays leagues, cups, challenges and replays against a running server, and runs the same match
 * engine in the test to check the scores that the server keeps. The usual path is to read the
 * fixtures, let their kick-off pass, build scores with `resultsFor()`, report them and end the
 * season, whose champion enters the cup. Replay tests send the side that a device played with
 * through `sideOf()` and compare teams as text through `lineUp()`. Many tests use two devices of
 * one member or two members of one season, because the first score of a fixture stands and late
 * requests must change nothing.
 */
#include "foundation/meta/JsonTable.h"
#include "foundation/utils/ArrayUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "game/data/Data.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "platform/runtime/Json.h"
#include "server/features/Cups.h"
#include "server/model/Competition.h"
#include "support/rules/TestRules.h"
#include "support/server/ServerTest.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/ranges.h>

#include <set>

namespace fc::test {
namespace {

using TimeUtils::HOUR;
using TimeUtils::MINUTE;

struct CompetitionsTest : ServerTest {
    // The engine and the league model also run inside the test, so the game's tables must be
    // loaded here too.
    CompetitionsTest() { loadTables(); }

    /// Scores for the unplayed fixtures: the member wins each of theirs, and the home side the others.
    static Value resultsFor(const TestClient& client, const Value& fixtures)
    {
        // At home the member wins 1-0, away 2-1, and a match between others ends 1-0. Fixtures
        // that already have a score are skipped, so the list is empty once all are played.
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
        // The seed is the only thing taken from the match. The same seed and sides give the same
        // score, on which the replay checks rest.
        return server::simulate({.seed = match["seed"].toInt()}, dom, ext);
    }

    /// What a replay shows and plays with: the names, the places, the ratings and the tactics.
    static std::string lineUp(const Value& team)
    {
        std::vector<std::string> players;
        for (const Value& player : team["players"].list())
            players.push_back(fmt::format("{} {} @{} {}/{}", player["playerId"].text(), player["name"].text(),
                                          player["position"].toInt(), player["attack"].toInt(),
                                          player["defense"].toInt()));
        // The order in which a team lists its players does not count, only the place that each one
        // has.
        std::ranges::sort(players);
        const Value& tactics = team["strategy"];
        std::string text =
            fmt::format("{} {} {} {} {} {} {}", team["name"].text(), team["country"].text(),
                        tactics["formation"].text(), tactics["passSpeed"].toNumber(), tactics["dribbleRate"].toNumber(),
                        tactics["kickDistance"].toNumber(), tactics["markingRange"].toNumber());
        for (const std::string& player : players)
            text += ", " + player;
        return text;
    }

    /// The side that a device reports for the team as it played it.
    static Value sideOf(const Value& team)
    {
        // No names are sent, so those in a replay can only come from the server.
        Value::List lines;
        for (const Value& player : team["players"].list())
            lines.push_back(Record{{"playerId", player["playerId"]},
                                   {"position", player["position"]},
                                   {"attack", player["attack"]},
                                   {"defense", player["defense"]}});
        return Value(Record{{"players", std::move(lines)}, {"strategy", team["strategy"]}});
    }
};

TEST_F(CompetitionsTest, LiveAttemptsRunOutComeBackOrAreBought)
{
    const Value first = ann.record["juniorTeam"]["league"]["matchs"].at(0);
    // The loss is reported for a match that the junior team plays at home.
    ASSERT_EQ(first["domTeamId"], ann.record["juniorTeam"]["teamId"]);
    Record match{{"junior", true}, {"matchId", first["matchId"]}};
    // Three attempts are there at first, so the count goes 2, 1, 0. Each start is followed by its
    // loss, which frees the fixture for the next start.
    for (int left = 2; left >= 0; --left) {
        EXPECT_EQ(ann.call("POST /league/matchs/start", match)["juniorMatchCount"], left);
        EXPECT_EQ(ann.call("POST /league/matchs/loss", match)["players"].size(), 2U);
    }
    // No start is open any more, so this loss brings no points.
    EXPECT_FALSE(ann.call("POST /league/matchs/loss", match).has("trainingPoints"));
    EXPECT_EQ(ann.refusal("POST /league/matchs/start", match), "match.noAttempt");
    EXPECT_EQ(ann.refusal("POST /league/end", match), "league.notFinished");
    // Five minutes bring one attempt back. The start below uses it up, and the next one has to be
    // paid for.
    pass(5 * MINUTE);
    ann.call("POST /league/matchs/start", match);
    grant(ann, {.premium = 10});
    match.set("force", true);
    // With `force` a missing attempt is bought for 3 premium: 10 - 3 = 7.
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
    // The time is sent as what is left, so it is two minutes shorter. A loss that started the wait
    // anew would give the full length again.
    EXPECT_EQ(again["juniorNextMatchTime"].toNumber(), wait - 2 * MINUTE);
    EXPECT_FALSE(again.has("trainingPoints"));
    // Sent once more after the attempt has come back: the client takes the wait in the reply for the length of the
    // next ones, so it must be the one still to come, not the one that has passed.
    pass(4 * MINUTE);
    const Value late = ann.call("POST /league/matchs/loss", match);
    EXPECT_EQ(late["juniorMatchCount"], 3);
    // With a wait of 5 minutes, 6 have passed since the loss: the attempt came back after 5, the
    // next period ends at 10, and 4 are left, which is `wait - MINUTE`.
    EXPECT_EQ(late["juniorNextMatchTime"].toNumber(), wait - MINUTE);
}

TEST_F(CompetitionsTest, ALossOfAnEarlierStartLeavesTheFixtureStartedAgainUnderWay)
{
    // One device's loss comes late, after another device of the club has started the same fixture again.
    const Value first = ann.record["juniorTeam"]["league"]["matchs"].at(0);
    const Record match{{"junior", true}, {"matchId", first["matchId"]}};
    const Value earlier = ann.call("POST /league/matchs/start", match)["attempt"];
    const Value later = ann.call("POST /league/matchs/start", match)["attempt"];
    // Each start gets a mark of its own, by which a loss tells which start it belongs to.
    ASSERT_NE(earlier, later);
    Record lost = match;
    lost.set("attempt", earlier);
    // Without points in the reply the loss was not counted, so the later start remains open for
    // its own loss just below.
    EXPECT_FALSE(ann.call("POST /league/matchs/loss", lost).has("trainingPoints"));
    lost.set("attempt", later);
    EXPECT_TRUE(ann.call("POST /league/matchs/loss", lost).has("trainingPoints"));
}

TEST_F(CompetitionsTest, MembersShareAProSeasonWhoseChampionPlaysTheCup)
{
    TestClient bob(server.url());
    setLeagueLevel(ann, 4);
    setLeagueLevel(bob, 4);
    // Ann's season must exist before Bob asks for his, so that he can join it. Her fixtures are
    // read again afterwards, when both must see the same ones.
    ann.call("GET /league");
    const Value fixtures = bob.call("GET /league")["matchs"];
    ASSERT_EQ(ann.call("GET /league")["matchs"], fixtures);
    // Fixtures at this level have a kick-off, and a score sent before it is refused.
    EXPECT_EQ(ann.refusal("POST /league/matchs", {{"matchs", resultsFor(ann, fixtures)}}), "match.notStarted");

    // Ann simulates with Bob's team as she was last sent it, and her report is the first.
    bob.call("POST /member", {{"pseudo", "Renamed"}, {"country", "DE"}});
    // Bob has changed his name and Ann has not read his team since, so her device still holds the
    // old one.
    pass(24 * HOUR);
    ann.call("POST /league/matchs", {{"matchs", resultsFor(ann, fixtures)}});
    // Bob's scores would make him win everything, but Ann's came first, and she leads the table.
    EXPECT_EQ(
        bob.call("POST /league/matchs", {{"matchs", resultsFor(bob, fixtures)}})["league"]["teams"].at(0)["teamId"],
        ann.id());
    const auto derby = std::ranges::find_if(fixtures.list(), [&](const Value& match) {
        return match["domTeamId"] == bob.id() && match["extTeamId"] == ann.id();
    });
    ASSERT_NE(derby, fixtures.list().end());
    // The replay keeps the name that Bob had when Ann was last sent his team, not the one he has
    // now.
    EXPECT_EQ(bob.call("GET /matchs", {{"matchId", (*derby)["matchId"]}})["domCache"]["name"], "guest_" + bob.id());

    const Value ended = ann.call("POST /league/end");
    EXPECT_EQ(ended["team"]["caracMax"], 70);
    EXPECT_EQ(ann.refusal("DELETE /hcup"), "hcup.notFinished");
    pass(24 * HOUR);
    Value cup = ended["hcup"];
    // Each group is reported in a call of its own, and the last reply holds the first knockout
    // stage, which is drawn once the groups are complete.
    for (const Value& group : ended["hcup"]["leagues"].list())
        cup = ann.call("POST /hcup/matchs", {{"matchs", resultsFor(ann, group["matchs"])}})["hcup"];
    // The step is 4 for the quarter-finals, 2 for the semi-finals and 1 for the final. Reporting
    // one stage draws the next, so the order cannot change.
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
    // Rewards count the places from 0 and the records from 1, so the champion has reward "0" and
    // position 1. The other 20 are what winning the season brings.
    EXPECT_EQ(ann.login()["premium"].toNumber(), 20 + cup["rewards"]["0"]["premium"].toNumber());
    EXPECT_EQ(ann.call("GET /records")["hcup"].at(0)["position"], 1);
    EXPECT_TRUE(bob.call("POST /league/end").has("league"));
}

TEST_F(CompetitionsTest, AChampionWhoNeverLeftHisLastCupLeavesItForTheNext)
{
    setLeagueLevel(ann, 4);
    // The order matters: the fixtures are read, their kick-off passes, the scores are accepted,
    // and only then can the season be ended.
    const auto endSeason = [&] {
        const Value fixtures = ann.call("GET /league")["matchs"];
        pass(24 * HOUR);
        ann.call("POST /league/matchs", {{"matchs", resultsFor(ann, fixtures)}});
        return ann.call("POST /league/end");
    };
    const Value first = endSeason();
    ASSERT_TRUE(first["hcup"].isRecord());
    // There was no earlier cup to settle, so the end of the first season pays nothing for one.
    EXPECT_FALSE(first.has("hcupReward"));

    // Far above the bots, so that the engine leaves no doubt. None of the cup's scores has come, and the player never
    // left it.
    server.editMember(ann.id(), [&](server::World& world, server::Member& member) {
        for (const auto& player : world.get<server::Squad>(member.id).team->players)
            player->attack = player->defense = 99;
    });
    // Read after the first season was paid, so that the later sums hold the second season and the
    // old cup only.
    const double premium = ann.login()["premium"].toNumber();
    const Value ended = endSeason();
    ASSERT_TRUE(ended["hcup"].isRecord());
    ASSERT_TRUE(ended["hcupReward"].isRecord());
    // The cup in the reply is the new one, of which nothing has been played. The old one was
    // settled before it was replaced.
    for (const Value& group : ended["hcup"]["leagues"].list())
        for (const Value& match : group["matchs"].list())
            EXPECT_FALSE(match.has("scoreDom"));
    // Nobody reported a score of the old cup: the server played its matches with the strong team
    // and wrote the title down.
    EXPECT_EQ(ann.call("GET /records")["hcup"].at(0)["position"], 1);
    EXPECT_EQ(ann.login()["premium"].toNumber(), premium + 20 + ended["hcupReward"]["premium"].toNumber());

    // Another device of the member still shows the first cup, and leaves it now: that changes nothing, and least of
    // all the cup that the team has entered since.
    const Value late = ann.call("DELETE /hcup", {{"hcupId", first["hcup"]["hcupId"]}});
    // The request names the cup that the device shows. As it is no longer the current one, the
    // answer is late, and the checks below find the new cup and the premium untouched.
    EXPECT_EQ(late["late"], true);
    EXPECT_EQ(ann.call("GET /hcup")["hcupId"], ended["hcup"]["hcupId"]);
    EXPECT_EQ(ann.login()["premium"].toNumber(), premium + 20 + ended["hcupReward"]["premium"].toNumber());

    // Nor does the end of the season that it shows, which was ended there: the answer brings the season and the cup
    // that the team plays now, and pays nothing.
    const Value lateEnd = ann.call("POST /league/end", {{"leagueId", first["league"]["leagueId"]}});
    // A season that was already ended gives a late answer and not an error, with what the device
    // needs to catch up.
    EXPECT_EQ(lateEnd["late"], true);
    EXPECT_EQ(lateEnd["league"]["leagueId"], ended["league"]["leagueId"]);
    EXPECT_EQ(lateEnd["hcup"]["hcupId"], ended["hcup"]["hcupId"]);
    EXPECT_FALSE(lateEnd.has("hcupReward"));
    EXPECT_EQ(ann.login()["premium"].toNumber(), premium + 20 + ended["hcupReward"]["premium"].toNumber());
    // Two seasons were ended, and the late request added no third record.
    EXPECT_EQ(ann.call("GET /records")["league"].list().size(), 2U);
    // An end that names no season, as older devices send it, is of the season that the team plays.
    EXPECT_EQ(ann.refusal("POST /league/end"), "league.notFinished");
    // Naming the current season does not force its end: its matches are still to be played.
    EXPECT_EQ(ann.refusal("POST /league/end", {{"leagueId", ended["league"]["leagueId"]}}), "league.notFinished");
}

TEST_F(CompetitionsTest, AWonChallengeTakesItsOpponentsPlaceWhichPaysByTheHour)
{
    const Value rival = ann.call("GET /matchs/challenges")["opponents"].at(0);
    // The place is sent along with the team, so that the server can tell whether the rival still
    // holds it.
    const Record challenge{{"teamId", rival["teamId"]},
                           {"position", rival["testMatchRanking"]},
                           {"match", Record{{"scoreDom", 1}, {"scoreExt", 0}}}};
    const Value ladder = ann.call("POST /matchs/challenges/end", challenge);
    EXPECT_EQ(ladder["testMatchRanking"], 56);
    EXPECT_EQ(ladder["testMatchCount"], 4);
    // The two have changed places, so the rival is no longer where the challenge says. The same
    // win cannot be counted twice.
    EXPECT_EQ(ann.refusal("POST /matchs/challenges/end", challenge), "challenge.moved");
    pass(3 * HOUR);
    // Place 56 is paid by the row with the key 60. Three hours bring three times its points, on
    // top of the 100 that the club started with.
    EXPECT_EQ(ann.login()["city"]["trainingPoints"].toNumber(),
              100 + 3 * ladder["rewards"]["60"]["trainingPoints"].toNumber());
}

TEST_F(CompetitionsTest, ALiveFixtureCountsOnlyOnceItWasStarted)
{
    // Ann is in her first season here, whose fixtures are played live: a start takes the part that
    // the kick-off has at the higher level.
    const Value matchId = ann.call("GET /league")["matchs"].at(0)["matchId"];
    const Record win{{"matchs", Value::List{Record{{"matchId", matchId}, {"scoreDom", 1}, {"scoreExt", 0}}}}};
    EXPECT_EQ(ann.refusal("POST /league/matchs", win), "match.notStarted");
    ann.call("POST /league/matchs/start", {{"matchId", matchId}});
    EXPECT_TRUE(ann.call("POST /league/matchs", win).has("trainingPoints"));
    // Reporting again is not an error, but a fixture that has its score pays nothing more.
    EXPECT_FALSE(ann.call("POST /league/matchs", win).has("trainingPoints"));
}

TEST_F(CompetitionsTest, AFixtureThatNobodyReportedStillReplaysToItsScore)
{
    TestClient bob(server.url());
    // Both are moved to the same level and enter its season, so that Bob can later ask for a match
    // that Ann left out.
    for (TestClient* client : {&ann, &bob}) {
        setLeagueLevel(*client, 4);
        client->call("GET /league");
    }
    pass(24 * HOUR);
    Value fixtures = ann.call("GET /league")["matchs"];
    const Value last = fixtures.list().back();
    // The last fixture is taken out of the report, so no device ever sends its score.
    fixtures.editList().pop_back();
    ann.call("POST /league/matchs", {{"matchs", resultsFor(ann, fixtures)}});
    // Ending the season needs every score, so the server plays the missing match itself.
    ann.call("POST /league/end");

    const Value replay = bob.call("GET /matchs", {{"matchId", last["matchId"]}});
    // Played again here from the seed and the two teams that the replay carries. It must give the
    // stored score, or viewers would see another result than the table.
    const server::Report replayed = play(replay, replay["domCache"], replay["extCache"]);
    EXPECT_EQ(replay["scoreDom"], replayed.scoreDom);
    EXPECT_EQ(replay["scoreExt"], replayed.scoreExt);
}

TEST_F(CompetitionsTest, AReplayPlaysWithTheSideThatTheReporterPlayedUnderTheNamesThatTheServerKeeps)
{
    TestClient bob(server.url());
    for (TestClient* client : {&ann, &bob}) {
        setLeagueLevel(*client, 4);
        client->call("GET /league");
    }
    const Value fixtures = ann.call("GET /league")["matchs"];
    pass(24 * HOUR);
    // Both squads are what the server has, and they are what a replay falls back to when a
    // reported side is not accepted.
    const Value annSquad = ann.login()["team"], bobSquad = bob.login()["team"];

    // Ann's device played with the first two players swapped, the last better in attack and other tactics, which
    // her other device has not.
    Value played = annSquad;
    // The changes are made in the test's copy only. Each of them shows in `lineUp()`, so a replay
    // with this side can be told from one with the squad.
    Value::List& players = played.slot("players").editList();
    const Value first = players[0]["position"];
    players[0].set("position", players[1]["position"]);
    players[1].set("position", first);
    players.back().set("attack", players.back()["attack"].toInt() + 1);
    played.set("strategy", Record{{"formation", "5-4-1"},
                                  {"passSpeed", 0.9},
                                  {"dribbleRate", 0.1},
                                  {"kickDistance", 0.5},
                                  {"markingRange", 0.5}});
    // A player who exists but belongs to Bob, to be placed in Ann's side.
    const std::string otherClub = bobSquad["players"].at(0)["playerId"].text();

    const auto involves = [](const Value& match, const TestClient& team) {
        return match["domTeamId"].text() == team.id() || match["extTeamId"].text() == team.id();
    };
    // With `other` true this gives the matches between Ann and Bob, with false those of the client
    // against anyone else.
    const auto against = [&](const TestClient& client, bool other) {
        return ArrayUtils::filter(fixtures.list(), [&](const Value& match) {
            return involves(match, client) && involves(match, &client == &ann ? bob : ann) == other;
        });
    };
    // The derby first, whose opponent is a member's team.
    auto annsFixtures = against(ann, true), bobsFixtures = against(bob, false);
    // The derby is left to Ann. Bob's list is built without it, because her report settles it and
    // his case would have no fixture left.
    ASSERT_EQ(annsFixtures.size(), 1U);
    for (const Value& fixture : against(ann, false))
        annsFixtures.push_back(fixture);

    struct Case {
        const char* what;
        TestClient* reporter;
        /// The sides sent, from the one that the device played with.
        std::function<Value(Value side)> sides;
        /// The reporter's own team as the replay keeps it.
        std::string kept;
    };
    // Two outcomes are possible. An unknown player on the bench is dropped and the rest of the
    // side is kept. Anything wrong with a starter, a rating, the tactics or the form of the data
    // discards the whole side, and the replay uses the squad that the server has.
    const Case cases[] = {
        {"the side as it was played", &ann, [](Value side) { return side; }, lineUp(played)},
        {"names of its own for the team and a player", &ann,
         [](Value side) {
             side.set("name", "Made up");
             side.set("country", "ZZ");
             // A false name does not discard the side: the places and tactics are kept and the
             // server puts its own names in.
             side.slot("players").editList().at(0).set("name", "Made up");
             return side;
         },
         lineUp(played)},
        {"a player of another club on the bench", &ann,
         [&](Value side) {
             // Place 40 is on the bench, as starters have places below 11. He did not play, so
             // leaving him out does not change the match.
             side.slot("players").editList().push_back(
                 Record{{"playerId", otherClub}, {"name", "Guest"}, {"position", 40}, {"attack", 1}, {"defense", 1}});
             return side;
         },
         lineUp(played)},
        {"a substitute sold since", &ann,
         [](Value side) {
             side.slot("players").editList().push_back(
                 Record{{"playerId", "987654321"}, {"position", 40}, {"attack", 1}, {"defense", 1}});
             return side;
         },
         lineUp(played)},
        {"a starter sold since", &ann,
         [](Value side) {
             // Here the unknown player took part. The match cannot be shown without him, so
             // nothing of the side is used.
             side.slot("players").editList().at(2).set("playerId", "987654321");
             return side;
         },
         lineUp(annSquad)},
        {"a player of another club who played", &ann,
         [&](Value side) {
             side.slot("players").editList().at(2).set("playerId", otherClub);
             return side;
         },
         lineUp(annSquad)},
        {"a rating above the team's cap", &ann,
         [](Value side) {
             // Checked against the cap of the team, so a device cannot claim a strength that no
             // player of the team may have.
             side.slot("players").editList().at(3).set("attack", 1000);
             return side;
         },
         lineUp(annSquad)},
        {"an unknown formation", &bob,
         [](Value side) {
             side.slot("strategy").set("formation", "1-1-8");
             return side;
         },
         lineUp(bobSquad)},
        {"sides that are not a list", &bob, [](const Value&) { return Value("{"); }, lineUp(bobSquad)},
        // The lenient readers would make an empty squad, a goalkeeper or the default tactics of them.
        {"a side without players", &bob,
         [](const Value& side) {
             return Value(Record{{"strategy", side["strategy"]}});
         },
         lineUp(bobSquad)},
        {"a place that is not a number", &bob,
         [](Value side) {
             side.slot("players").editList().at(3).set("position", Record{{"at", 0}});
             return side;
         },
         lineUp(bobSquad)},
        {"tactics that are not a record", &bob,
         [](Value side) {
             // With places that tell the side from the squad.
             Value::List& lines = side.slot("players").editList();
             // If the side were taken with default tactics in place of the text, the swapped
             // places would give it away.
             const Value first = lines[0]["position"];
             lines[0].set("position", lines[1]["position"]);
             lines[1].set("position", first);
             side.set("strategy", "5-4-1");
             return side;
         },
         lineUp(bobSquad)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        TestClient& reporter = *row.reporter;
        auto& left = &reporter == &ann ? annsFixtures : bobsFixtures;
        ASSERT_FALSE(left.empty());
        const Value fixture = left.front();
        // Every row uses up a fixture, since the first score of a match stands. A season with too
        // few of them stops at the assertion above.
        left.erase(left.begin());
        const bool home = fixture["domTeamId"].text() == reporter.id();
        // Ann's rows start from the changed side and Bob's from his squad as it is, so in his rows
        // the only difference is the one that the row makes.
        const Value side = row.sides(sideOf(&reporter == &ann ? played : bobSquad));
        // `side` is the index in the list of sides sent along, where the device's own team is the
        // only entry.
        const Value::List report{
            Record{{"matchId", fixture["matchId"]}, {"scoreDom", 2}, {"scoreExt", 1}, {"side", 0}}};
        reporter.call("POST /league/matchs",
                      {{"matchs", report}, {"sides", side.isText() ? side : Value(Value::List{side})}});

        const Value replay = reporter.call("GET /matchs", {{"matchId", fixture["matchId"]}});
        // The score counts even when the side is discarded: only the line-up of the replay depends
        // on it.
        EXPECT_EQ(replay["scoreDom"], 2);
        EXPECT_EQ(lineUp(replay[home ? "domCache" : "extCache"]), row.kept);
        // The opponent's side stays as the reporter was last sent it, though it be his other team's.
        const std::string opponentId = fixture[home ? "extTeamId" : "domTeamId"].text();
        const Value opponent = reporter.call("GET /teams", {{"teamId", opponentId}})[opponentId];
        EXPECT_EQ(lineUp(replay[home ? "extCache" : "domCache"]), lineUp(opponent));
        // The first report wins with its side: the fixture reported again from the member's other device, which
        // played it with the squad as the server has it, leaves the replay as it is.
        const Value::List again{Record{{"matchId", fixture["matchId"]}, {"scoreDom", 0}, {"scoreExt", 3}, {"side", 0}}};
        reporter.call("POST /league/matchs",
                      {{"matchs", again}, {"sides", Value::List{sideOf(&reporter == &ann ? annSquad : bobSquad)}}});
        // The whole replay is compared, so neither the score of 0-3 nor the other side may have
        // left a trace.
        EXPECT_EQ(reporter.call("GET /matchs", {{"matchId", fixture["matchId"]}}), replay);
    }
}

TEST_F(CompetitionsTest, AReplayKeepsAStarterWhoLeftTheSquadOnTheOtherDeviceBeforeTheScore)
{
    setLeagueLevel(ann, 4);
    ann.call("GET /league");
    // The same account under another device id, so the server sees one club with two devices.
    TestClient phone(server.url(), {{"c", ann.record["c"]}, {"deviceId", "phone"}});
    const Value fixtures = ann.call("GET /league")["matchs"];
    pass(24 * HOUR);
    // Read afresh for each row, since the row before has taken a starter away.
    const auto squadNow = [&] { return ann.call("GET /teams", {{"teamId", ann.id()}})[ann.id()]; };

    struct Case {
        const char* what;
        /// What the other device does to the starter after the kick-off.
        std::function<void(const Value& starter, const Value& substitute)> act;
    };
    const Case cases[] = {
        {"sold",
         [&](const Value& starter, const Value&) {
             phone.call("POST /players/sell", {{"playerId", starter}});
         }},
        {"put up at auction once on the bench",
         [&](const Value& starter, const Value& substitute) {
             // He has to be on the bench before he can be put up at auction, so the swap comes
             // first.
             phone.call("POST /players/swap", {{"playerId1", starter}, {"playerId2", substitute}});
             phone.call("PUT /auctions", {{"playerId", starter}});
         }},
    };
    auto left = ArrayUtils::filter(fixtures.list(), [&](const Value& match) {
        return match["domTeamId"].text() == ann.id() || match["extTeamId"].text() == ann.id();
    });
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        ASSERT_FALSE(left.empty());
        const Value fixture = left.front();
        left.erase(left.begin());
        const bool home = fixture["domTeamId"].text() == ann.id();
        // The device played with the squad as it was at the kick-off.
        const Value played = squadNow();
        // The starter and his substitute are read before the other device acts, as ids that remain
        // usable after he has left.
        const auto& players = played["players"].list();
        const Value starter = players.at(2)["playerId"], substitute = players.back()["playerId"];
        row.act(starter, substitute);

        const std::string opponentId = fixture[home ? "extTeamId" : "domTeamId"].text();
        const Value opponent = ann.call("GET /teams", {{"teamId", opponentId}})[opponentId];
        // A real score of the engine, played with the team of the kick-off. An invented one could
        // not be compared with the replay below.
        const server::Report score = play(fixture, home ? played : opponent, home ? opponent : played);
        const Value::List report{Record{
            {"matchId", fixture["matchId"]}, {"scoreDom", score.scoreDom}, {"scoreExt", score.scoreExt}, {"side", 0}}};
        // The side still names the player who has left. In a plain case he would count as unknown
        // and the side would be discarded.
        ann.call("POST /league/matchs", {{"matchs", report}, {"sides", Value::List{sideOf(played)}}});

        const Value replay = ann.call("GET /matchs", {{"matchId", fixture["matchId"]}});
        // The server remembers who left after the kick-off, so the reported side is accepted with
        // him in it.
        EXPECT_EQ(lineUp(replay[home ? "domCache" : "extCache"]), lineUp(played));
        // Playing the replay again must give the reported score, which it can only do with the
        // starter in his old place.
        const server::Report replayed = play(replay, replay["domCache"], replay["extCache"]);
        EXPECT_EQ(replay["scoreDom"], replayed.scoreDom);
        EXPECT_EQ(replay["scoreExt"], replayed.scoreExt);
    }
}

TEST_F(CompetitionsTest, TheRecordOfAPlayerWhoLeftDuringAFixtureGoesWithItsFirstScore)
{
    setLeagueLevel(ann, 4);
    TestClient phone(server.url(), {{"c", ann.record["c"]}, {"deviceId", "phone"}});
    const Value fixtures = ann.call("GET /league")["matchs"];
    pass(24 * HOUR);
    auto left = ArrayUtils::filter(fixtures.list(), [&](const Value& match) {
        return match["domTeamId"].text() == ann.id() || match["extTeamId"].text() == ann.id();
    });
    const auto leaversKept = [&](const Value& fixture) {
        bool kept = false;
        server.edit([&](server::World& world) {
            // The entry is kept per match and team, under the name "match:team". This reads the
            // server's data directly, since no reply shows it.
            kept = world.database.entry("leavers", fixture["matchId"].text() + ":" + ann.id()).has_value();
        });
        return kept;
    };

    // The first score wins, whichever device of the club or the opponent sends it: the record is of no more use.
    for (TestClient* reporter : {&phone, &ann}) {
        SCOPED_TRACE(reporter == &phone ? "the device that sold him" : "the other device");
        ASSERT_FALSE(left.empty());
        const Value fixture = left.front();
        left.erase(left.begin());
        // The squad has changed with the sale of the round before, so the player to sell is looked
        // up again.
        const Value squad = ann.call("GET /teams", {{"teamId", ann.id()}})[ann.id()];
        phone.call("POST /players/sell", {{"playerId", squad["players"].list().at(2)["playerId"]}});
        // Without this check the one at the end would also pass if the sale had never left a
        // record.
        ASSERT_TRUE(leaversKept(fixture));

        // No side is sent: the record must go with the score, even if nothing asked for it.
        const Value::List report{Record{{"matchId", fixture["matchId"]}, {"scoreDom", 1}, {"scoreExt", 0}}};
        reporter->call("POST /league/matchs", {{"matchs", report}});
        EXPECT_FALSE(leaversKept(fixture));
    }
}

TEST_F(CompetitionsTest, AReplayPlaysTheOpponentAsTheReportersDeviceWasSentIt)
{
    // Each row has a derby of its own, between two new members.
    struct Derby {
        // `member` and `other` are two devices of one club, and `opponentAsSent` is the rival's
        // team as the first of them received it.
        std::unique_ptr<TestClient> member, other, opponent;
        Value fixture, opponentAsSent;
    };
    struct Case {
        const char* what;
        /// What happens once the opponent has changed his team, before the member's first device reports.
        std::function<void(Derby& derby)> meanwhile;
    };
    // The opponent has changed his team by then, and each row is something that could replace what
    // the reporting device was sent: the other device reading him by two routes, or an entry kept
    // for the whole member.
    const Case cases[] = {
        {"the other device reads the league", [](Derby& derby) { derby.other->call("GET /league"); }},
        {"the other device reads the team",
         [](Derby& derby) {
             derby.other->call("GET /teams", {{"teamId", derby.opponent->id()}});
         }},
        // The opponent as it was sent to the member before each device had its own record.
        {"the member's record of before",
         [this](Derby& derby) {
             // The entries are named "member:opponent". The one with the devices apart is erased
             // and the single one is written in its place, before the other device reads the
             // league.
             const std::string pair = derby.member->id() + ":" + derby.opponent->id();
             server.edit([&](server::World& world) {
                 world.database.eraseEntry("sentTeams", pair);
                 world.database.putEntry("sentTeam", pair, Json::stringify(derby.opponentAsSent));
             });
             derby.other->call("GET /league");
         }},
    };
    std::vector<Derby> derbies;
    for (const Case& row : cases) {
        Derby& derby = derbies.emplace_back();
        // The two devices of a row get different ids, because the server keeps what it sent to
        // each of them apart.
        derby.member = std::make_unique<TestClient>(server.url(), Record{{"deviceId", row.what + std::string(" 1")}});
        derby.opponent = std::make_unique<TestClient>(server.url());
        for (TestClient* client : {derby.member.get(), derby.opponent.get()}) {
            setLeagueLevel(*client, 4);
            client->call("GET /league");
        }
        // Read again once the opponent has entered, so that the fixture against him and his team
        // are both in the reply.
        const Value league = derby.member->call("GET /league");
        const std::string memberId = derby.member->id(), opponentId = derby.opponent->id();
        // Two sets are equal whichever team is at home, so one comparison finds the match between
        // the two.
        for (const Value& match : league["matchs"].list())
            if (std::set{match["domTeamId"].text(), match["extTeamId"].text()} == std::set{memberId, opponentId})
                derby.fixture = match;
        for (const Value& line : league["teams"].list())
            if (line["team"]["teamId"].text() == opponentId)
                derby.opponentAsSent = line["team"];
        // The second device logs in after the first has its league, and reads the opponent only in
        // `meanwhile`.
        derby.other = std::make_unique<TestClient>(
            server.url(), Record{{"c", derby.member->record["c"]}, {"deviceId", row.what + std::string(" 2")}});
    }
    // Time passes once for all rows. Every derby has kicked off before any opponent changes his
    // tactics.
    pass(24 * HOUR);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        Derby& derby = derbies[i];
        // Stops the row if the two were placed in different seasons and have no match.
        ASSERT_TRUE(derby.fixture.isRecord());
        ASSERT_TRUE(derby.opponentAsSent["players"].isList());
        derby.opponent->call("POST /strategies", {{"name", "default"}, {"strategy", Record{{"formation", "5-4-1"}}}});
        cases[i].meanwhile(derby);

        const Value::List report{Record{{"matchId", derby.fixture["matchId"]}, {"scoreDom", 1}, {"scoreExt", 0}}};
        // Without a side in the report the server has to use what it kept. The opponent's team
        // must be the one from before his change, which the reporter's device played against.
        derby.member->call("POST /league/matchs", {{"matchs", report}});
        const Value replay = derby.member->call("GET /matchs", {{"matchId", derby.fixture["matchId"]}});
        const bool home = derby.fixture["domTeamId"].text() == derby.member->id();
        const Value& opponent = replay[home ? "extCache" : "domCache"];
        EXPECT_EQ(opponent["strategy"], derby.opponentAsSent["strategy"]);
        EXPECT_EQ(opponent["players"], derby.opponentAsSent["players"]);
    }
}

TEST_F(CompetitionsTest, AnOpponentIsKeptAsSentOnlyWhileAFixtureAgainstHimIsStillToBePlayed)
{
    // Members of pro seasons, two of them on a second device too, and members of local seasons whom the ranking and
    // the ladder list beside them.
    constexpr int pro = 10;
    std::vector<std::unique_ptr<TestClient>> members;
    for (int i = 0; i < pro + 4; ++i) {
        TestClient& member = *members.emplace_back(std::make_unique<TestClient>(server.url()));
        // The first ten go to the higher level, and the other four remain in their local seasons.
        if (i < pro)
            setLeagueLevel(member, 4);
        member.call("GET /league");
    }
    std::vector<std::unique_ptr<TestClient>> devices;
    for (int i = 0; i < 2; ++i)
        devices.push_back(std::make_unique<TestClient>(server.url(), Record{{"c", members[i]->record["c"]}}));
    Value::List ids;
    for (const auto& member : members)
        ids.push_back(member->id());
    // Calls every route here that sends other teams, on all devices. The second round reads once
    // everybody has read before, so each list can show each member.
    const auto readAll = [&] {
        for (int round = 0; round < 2; ++round)
            for (auto* list : {&members, &devices})
                for (const auto& client : *list) {
                    client->call("GET /teams/ranking");
                    client->call("GET /matchs/challenges");
                    client->call("GET /teams", {{"teamIds", Value(ids).toText()}});
                    client->call("GET /league");
                }
    };
    const auto kept = [&] {
        std::set<std::string> pairs;
        // Opened for reading only, beside the running server. Both kinds of entry go into one set,
        // so a pair kept for several devices counts once.
        SQLite::Database world(server.databaseFile().string(), SQLite::OPEN_READONLY);
        SQLite::Statement query(world, "SELECT name FROM entries WHERE kind IN ('sentTeams', 'sentTeam')");
        while (query.executeStep())
            pairs.insert(query.getColumn(0).getString());
        return pairs;
    };
    // Both members of a fixture without a score: each device plays it with the other team as it was sent there.
    std::set<std::string> toPlay;
    for (const auto& member : members) {
        const Value league = member->call("GET /league");
        for (const Value& match : league["matchs"].list()) {
            const std::string dom = match["domTeamId"].text(), ext = match["extTeamId"].text();
            // A pair is named "member:opponent", in the same form as the entries, and is expected
            // only for a member's own match without a score.
            if (!match.has("scoreDom") && (dom == member->id() || ext == member->id()))
                toPlay.insert(member->id() + ":" + (dom == member->id() ? ext : dom));
        }
    }

    readAll();
    const auto before = kept();
    // An empty set would pass the next check without proving anything.
    EXPECT_FALSE(before.empty());
    // Both ranges must be sorted, as sets are. Not every expected pair has to be there, but none
    // may be there without a match to play.
    EXPECT_TRUE(std::ranges::includes(toPlay, before)) << fmt::format("{}", fmt::join(before, " "));

    pass(24 * HOUR);
    for (int i = 0; i < pro; ++i) {
        const Value fixtures = members[i]->call("GET /league")["matchs"];
        // A member whose matches were all settled by others' reports has nothing to send, so an
        // empty report is avoided.
        if (!resultsFor(*members[i], fixtures).list().empty())
            members[i]->call("POST /league/matchs", {{"matchs", resultsFor(*members[i], fixtures)}});
    }
    // Reading everything again after the last score must not bring an entry back, though the lists
    // still show the same teams.
    readAll();
    EXPECT_EQ(kept(), std::set<std::string>());
}

TEST_F(CompetitionsTest, ATeamShortOfASideForfeitsAsOnTheDevice)
{
    // Only the seed of this fixture is used: the teams are given by the rows.
    const Value fixture = ann.call("GET /league")["matchs"].at(0);
    const Value full = ann.login()["team"];
    Value::List starters = full["players"].list();
    // One player fewer than a side needs, so the team cannot take the field.
    starters.resize(static_cast<std::size_t>(game::Data::current().team.nbPlayers) - 1);
    Value shortOfOne = full;
    shortOfOne.set("players", starters);

    // A team that is short loses 0-3, two short teams draw 0-0, and a missing team counts as a
    // short one.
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
        // The other half of the score is printed on failure, which tells the rows apart.
        EXPECT_EQ(report.scoreDom, scoreDom) << scoreExt;
        EXPECT_EQ(report.scoreExt, scoreExt) << scoreDom;
    }
}

TEST_F(CompetitionsTest, AGameThatIsRunningLearnsWhoTookABotsPlace)
{
    TestClient bob(server.url());
    setLeagueLevel(ann, 4);
    setLeagueLevel(bob, 4);
    // This is the league as a running game holds it, read before Bob enters and takes the place of
    // a bot.
    auto league = JSONUtils::read<game::League>(ann.call("GET /league"));
    bob.call("GET /league");
    const auto newer = JSONUtils::read<game::League>(ann.call("GET /league"));

    // The running league is changed in place. It must end with as many teams as before, with Bob
    // among them.
    league.adoptEntrants(newer);
    EXPECT_EQ(league.teams.size(), newer.teams.size());
    EXPECT_TRUE(league.getLeagueTeam(bob.id()));
    // Compared by index, so the order of the fixtures must be the same, with the bot's id replaced
    // wherever it stood.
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
            // Entered directly at the wanted level, without winning a season first.
            server::Cups::enter(world, squad, level);
        });
        pass(24 * HOUR);
        const Value groups = ann.call("GET /hcup")["leagues"];
        Value cup;
        // The groups are reported as won whatever the rating, so that even the weak team comes
        // through to the final.
        for (const Value& group : groups.list())
            cup = ann.call("POST /hcup/matchs", {{"matchs", resultsFor(ann, group["matchs"])}})["hcup"];
        // Stops when the final is drawn and not yet reported, since its step is 1.
        while (cup["cup"].list().back()["step"] != 1)
            cup = ann.call("POST /hcup/matchs", {{"matchs", resultsFor(ann, cup["cup"])}})["hcup"];
        // Leaving now makes the server play the final itself. With ratings of 60 against bots of
        // level 1 she wins it and is first, with 1 against level 12 she loses and is second.
        ann.call("DELETE /hcup");
        EXPECT_EQ(ann.call("GET /records")["hcup"].list().back()["position"], position);
    }
}

TEST_F(CompetitionsTest, ATeamThatCanStillPlayCannotLeaveTheCup)
{
    // Just after the kick-off of a round, whose scores no device has sent yet: the server plays the round, draws the
    // stage that it completes, and then knows whether the team is out. Rounds 0 to 2 are the groups', 3 the
    // quarter-finals, 4 the semi-finals and 5 the final. The bots are far below or far above the team.
    const struct {
        int rating, level, round;
        std::optional<int> position; // the record that leaving writes, or none when it is refused
    } cases[] = {
        {60, 1, -1, {}}, // before the first kick-off
        {60, 1, 2, {}},  // through its group, before the draw
        {60, 1, 3, {}},  // a quarter-final won
        {60, 1, 4, {}},  // a semi-final won, before the final is drawn
        {60, 1, 5, 1},   // the final won
        {1, 12, 2, {}},  // last of its group: out, with no record
        {1, 12, 1, {}},  // a group round still to come
    };
    for (const auto& [rating, level, round, position] : cases) {
        SCOPED_TRACE(testing::Message() << "rating " << rating << ", round " << round);
        // A new club for every row, so no earlier cup, record or premium gets in the way.
        TestClient club(server.url());
        server.editMember(club.id(), [&](server::World& world, server::Member& member) {
            auto& squad = world.get<server::Squad>(member.id);
            for (const auto& player : squad.team->players)
                player->attack = player->defense = rating;
            server::Cups::enter(world, squad, level);
        });
        const double premium = club.login()["premium"].toNumber();
        // For round 5 this is 5 hours, 15 minutes and 1 second after the entry: the final has
        // kicked off and the server can play it.
        const double wait = 15 * MINUTE + round * HOUR + TimeUtils::SECOND;
        pass(wait);
        // A team is out with a recorded place, or when it comes last in its group, which is the
        // one row that leaves without a record.
        const bool out = position || (rating == 1 && round == 2);
        if (!out) {
            // A refused leave must change nothing: the cup is still there and no premium was paid.
            EXPECT_EQ(club.refusal("DELETE /hcup"), "hcup.notFinished");
            EXPECT_TRUE(club.call("GET /hcup").has("hcupId"));
            EXPECT_EQ(club.login()["premium"].toNumber(), premium);
        } else {
            club.call("DELETE /hcup");
            EXPECT_FALSE(club.call("GET /hcup").has("hcupId"));
            const Value records = club.call("GET /records")["hcup"];
            // A club without cup records has no place to read, which matches the row that expects
            // none.
            EXPECT_EQ(records.isList() && !records.list().empty()
                          ? std::optional(records.list().back()["position"].toInt())
                          : std::nullopt,
                      position);
        }
    }
}

TEST_F(CompetitionsTest, AnInjuredStarterGoesToTheBenchUntilHeIsHealed)
{
    setLeagueLevel(ann, 4);
    Value injury;
    // Injuries come by chance, so up to 20 seasons are played until one appears.
    for (int season = 0; season < 20 && injury.isAbsent(); ++season) {
        const Value fixtures = ann.call("GET /league")["matchs"];
        pass(24 * HOUR);
        const Value results = resultsFor(ann, fixtures);
        // The scores are sent one by one, so that the search stops at the first injury and no
        // later match changes the squad.
        for (std::size_t i = 0; i < results.size() && injury.isAbsent(); ++i) {
            const Value reply = ann.call("POST /league/matchs", {{"matchs", Value::List{results.at(i)}}, {"pid", 0}});
            for (const Value& message : reply["polling"].list())
                injury = message["type"] == "player.injury" ? message["data"] : injury;
        }
        // Without an injury the season is ended, which gives new fixtures for the next turn.
        if (injury.isAbsent())
            ann.call("POST /league/end");
    }
    // Places from 11 on are the bench. The injured player has gone there, and the one he was
    // swapped with has taken a starting place.
    EXPECT_GE(injury["player"]["position"].toInt(), 11);
    EXPECT_LT(injury["swap"]["position"].toInt(), 11);
    ann.call("POST /players/heal", {{"playerIds", injury["player"]["playerId"]}});
    // Healing costs one heal for each hour of injury: 3 hours would leave 97 of the 100.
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
    // The loop has gone round the eleven starters, the first six trained in defence and the other
    // five in attack. The team is read afterwards, with all the training in it.
    const Value team = ann.login()["team"];
    int wins = 0;
    for (const Value& row : league["teams"].list()) {
        if (row["teamId"] != ann.id()) {
            // Every opponent is met at home with the same seed, so the results differ by the teams
            // alone. The opponents are as they were read before the training.
            const server::Report report = play(league["matchs"].at(0), team, row["team"]);
            wins += report.scoreDom > report.scoreExt ? 1 : 0;
        }
    }
    // Draws do not count as wins.
    EXPECT_GE(wins, 4);
}

} // namespace
} // namespace fc::test
