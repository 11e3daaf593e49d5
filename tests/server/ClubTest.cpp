#include "foundation/utils/TimeUtils.h"
#include "support/server/ServerTest.h"

namespace fc::test {
namespace {

using TimeUtils::HOUR;
using TimeUtils::MINUTE;

struct ClubTest : ServerTest {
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

    static Value lotOf(TestClient& client, const Value& playerId)
    {
        const Value reply = client.call("GET /auctions");
        for (const Value& lot : reply["list"].list())
            if (lot["player"]["playerId"] == playerId)
                return lot;
        return {};
    }
};

TEST_F(ClubTest, TheCityGoesOnWhileTheServerIsOff)
{
    const Value shop = ann.call("PUT /buildings", {{"type", "shop"}, {"position", 2}})["buildingId"];
    EXPECT_EQ(ann.login()["city"]["buildings"].at(2)["buildingTime"], 5000);
    EXPECT_EQ(ann.refusal("PUT /buildings", {{"type", "shop"}, {"position", 3}}), "building.maxReached");
    server.stop();
    pass(15250);
    server.start();
    const Value city = ann.login()["city"];
    EXPECT_EQ(city["money"], 20);
    EXPECT_FALSE(city["buildings"].at(2).has("buildingTime"));

    // A work that has just ended is neither an error to hurry nor a refund to cancel.
    ann.call("POST /buildings/accelerate", {{"buildingId", shop}});
    ann.call("POST /buildings/cancel", {{"buildingId", shop}});
    EXPECT_EQ(ann.refusal("POST /buildings", {{"buildingId", city["buildings"].at(0)["buildingId"]}}),
              "cities.lackFunds");
    pass(HOUR);
    EXPECT_EQ(ann.login()["city"]["money"], 1000);
}

TEST_F(ClubTest, AnotherMembersClubIsOutOfReach)
{
    TestClient bob(server.url());
    EXPECT_EQ(bob.refusal("POST /players/sell", {{"playerId", ann.record["team"]["players"].at(3)["playerId"]}}),
              "players.invalidPlayer");
    EXPECT_EQ(bob.refusal("POST /buildings", {{"buildingId", ann.record["city"]["buildings"].at(1)["buildingId"]}}),
              "building.notFound");
}

TEST_F(ClubTest, LiveAttemptsRunOutComeBackOrAreBought)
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

TEST_F(ClubTest, MembersShareAProSeasonWhoseChampionPlaysTheCup)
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
    EXPECT_EQ(ann.login()["premium"].toNumber(), 20 + cup["rewards"]["0"]["premium"].toNumber());
    EXPECT_EQ(ann.call("GET /records")["hcup"].at(0)["position"], 1);
    EXPECT_TRUE(bob.call("POST /league/end").has("league"));
}

TEST_F(ClubTest, AWonChallengeTakesItsOpponentsPlaceWhichPaysByTheHour)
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

TEST_F(ClubTest, TwoMembersOutbidEachOtherAndNoPointIsLost)
{
    TestClient bob(server.url()), seller(server.url());
    const Value playerId = seller.record["team"]["players"].at(12)["playerId"];
    seller.call("PUT /auctions", {{"playerId", playerId}});
    const auto bid = [&](TestClient& client, int value) {
        return client.call("POST /auctions",
                           {{"auctionId", lotOf(client, playerId)["auctionId"]}, {"value", value}})["recruiterPoints"];
    };
    EXPECT_EQ(bid(ann, 40), 60);
    EXPECT_EQ(bid(ann, 50), 50);
    EXPECT_EQ(bid(bob, 50), 100);
    pass(59 * MINUTE);
    EXPECT_EQ(bid(bob, 90), 10);
    EXPECT_NE(ann.poll().find("auction.overbid"), std::string::npos);
    EXPECT_EQ(lotOf(ann, playerId)["team"]["teamId"], bob.id());
    EXPECT_EQ(lotOf(ann, playerId)["endTime"], 5 * MINUTE);

    pass(5 * MINUTE);
    const auto points = [](TestClient& client) { return client.login()["city"]["recruiterPoints"].toNumber(); };
    EXPECT_EQ((std::array{points(ann), points(bob), points(seller)}),
              (std::array<double, 3>{100, 100 - 51, 100 - 5 + 51}));
    EXPECT_EQ(bob.record["team"]["players"].size(), 15U);
    EXPECT_NE(bob.poll().find("auction.won"), std::string::npos);
    EXPECT_NE(seller.poll().find("auction.finished"), std::string::npos);
}

TEST_F(ClubTest, AFieldThatIsMissingOrAbsurdIsRefusedAndChangesNothing)
{
    grant(ann, {.premium = 500, .money = 500});
    const Value bank = ann.record["city"]["buildings"].at(1)["buildingId"];
    const Value starter = ann.record["team"]["players"].at(1)["playerId"],
                substitute = ann.record["team"]["players"].at(12)["playerId"];
    const Value junior = ann.record["juniorTeam"]["players"].at(0)["playerId"];
    const Value fixture = ann.call("GET /league")["matchs"].at(0)["matchId"];
    const Value rival = ann.call("GET /matchs/challenges")["opponents"].at(0);
    const Value score = Record{{"matchId", fixture}, {"scoreDom", 1}, {"scoreExt", 0}};
    const std::pair<const char*, Record> requests[] = {
        {"POST /member", {{"country", "FR"}}},
        {"PUT /buildings", {{"type", "shop"}, {"position", 2}}},
        {"POST /buildings", {{"buildingId", bank}}},
        {"POST /buildings/accelerate", {{"buildingId", bank}}},
        {"POST /buildings/cancel", {{"buildingId", bank}}},
        {"POST /buildings/move", {{"buildingId", bank}, {"position", 5}}},
        {"POST /shop/resources", {{"type", "heals"}, {"value", 1}}},
        {"GET /teams", {{"teamIds", ann.id()}}},
        {"POST /players/train", {{"trainings", starter.text() + ":a"}}},
        {"POST /players/heal", {{"playerIds", starter}}},
        {"POST /players/swap", {{"playerId1", starter}, {"playerId2", substitute}}},
        {"POST /players/sell", {{"playerId", starter}}},
        {"POST /strategies", {{"strategy", ann.record["team"]["strategy"]}}},
        {"POST /juniors/recruit", {{"playerId", junior}}},
        {"DELETE /juniors", {{"playerId", junior}}},
        {"POST /league/matchs", {{"matchs", Value::List{score}}}},
        {"POST /league/matchs/start", {{"matchId", fixture}}},
        {"POST /league/matchs/loss", {{"matchId", fixture}}},
        {"GET /matchs", {{"matchId", fixture}}},
        {"POST /hcup/matchs", {{"matchs", Value::List{score}}}},
        {"POST /matchs/challenges/end",
         {{"teamId", rival["teamId"]}, {"position", rival["testMatchRanking"]}, {"match", score}}},
        {"POST /auctions", {{"auctionId", ann.call("GET /auctions")["list"].at(0)["auctionId"]}, {"value", 90}}},
        {"PUT /auctions", {{"playerId", substitute}}},
        {"POST /unlinkService", {{"service", "facebook"}}},
    };
    const Value absurd[] = {{},
                            "",
                            "-1",
                            "NaN",
                            "Infinity",
                            "1e300",
                            "'; DROP TABLE documents; --",
                            std::string("1\0\xFF", 3),
                            R"([{"matchId":1,"scoreDom":-1,"scoreExt":1e9}])",
                            std::string(70000, '['),
                            starter.text() + ":a,x"};

    const Value before = ann.call("POST /load");
    for (const auto& [path, sound] : requests) {
        for (const auto& field : sound) {
            for (const Value& value : absurd) {
                Record fields{{"pseudo", "Ann FC"}, {"name", "default"}};
                for (const auto& [key, given] : sound)
                    fields.set(key, key == field.key ? value : given);
                const std::string error = ann.refusal(path, fields);
                EXPECT_TRUE(!error.empty() && error != "unknownError")
                    << path << " took " << field.key << " = " << value.toText().substr(0, 40);
            }
        }
    }
    for (const char* delta : {"[]", "{", R"({"l":{"999999999":1,"--l":1}})", R"({"l":{"x":1,"--l":1}})"})
        EXPECT_EQ(ann.refusal("POST /save", {{"data", delta}}), "invalidData");
    EXPECT_EQ(ann.refusal("POST /member", {{"pseudo", "two\nlines"}, {"country", "FR"}}), "invalidData");
    EXPECT_EQ(ann.call("POST /load"), before);
}

} // namespace
} // namespace fc::test
