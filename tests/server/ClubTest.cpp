/*
 * Plays a club against a running test server: buildings, sales, juniors, training, auctions and
 * malformed requests. Each test sends requests as the client ann, or as further clients it
 * creates, and moves time on with pass instead of waiting. Where a state is slow or impossible to
 * reach by requests, server.edit or server.editMember changes or reads the world directly. Results
 * are mostly read back through login, which also refreshes the client's record, so a check on
 * record has to come after it.
 */
#include "foundation/utils/TimeUtils.h"
#include "game/data/Data.h"
#include "game/model/city/Building.h"
#include "support/server/ServerTest.h"

namespace fc::test {
namespace {

using TimeUtils::HOUR;
using TimeUtils::MINUTE;

struct ClubTest : ServerTest {
    // Looks the lot up by its player, since a bid needs the auctionId and the list is asked for
    // afresh each time. Gives an empty Value when no lot holds that player.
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
    // The work takes 5000 ms, so of these 15250 the shop has stood finished for 10250 when the
    // server comes back, and the money has to include that time.
    pass(15250);
    server.start();
    const Value city = ann.login()["city"];
    EXPECT_EQ(city["money"], 20);
    EXPECT_FALSE(city["buildings"].at(2).has("buildingTime"));

    // A work that has just ended is neither an error to hurry nor a refund to cancel.
    ann.call("POST /buildings/accelerate", {{"buildingId", shop}});
    ann.call("POST /buildings/cancel", {{"buildingId", shop}});
    // This refusal also shows that the cancel paid nothing back that would have covered the cost.
    EXPECT_EQ(ann.refusal("POST /buildings", {{"buildingId", city["buildings"].at(0)["buildingId"]}}),
              "cities.lackFunds");
    pass(HOUR);
    EXPECT_EQ(ann.login()["city"]["money"], 1000);
}

// A request that only reads leaves the member unsaved unless the clock has brought him something.
TEST_F(ClubTest, AWorkEndedAndWhatTheShopMadeAreKeptThoughTheNextRequestOnlyReads)
{
    ann.call("PUT /buildings", {{"type", "shop"}, {"position", 2}});
    // Reads the member as the server holds him, not through a login, which is a request of its own
    // and could bring the city up to date before the check. The values are copied out, so nothing
    // refers to the world once edit has returned.
    const auto stored = [&] {
        std::pair<bool, double> city;
        server.edit([&](server::World& world) {
            const server::Member& member = world.get<const server::Member>(std::stoi(ann.id()));
            city = {member.city.buildings.at(2)->isUpgrading(), member.city.balance(game::Currency::MONEY)};
        });
        return city;
    };
    // Without a work still under way here, the false expected below would prove nothing.
    ASSERT_TRUE(stored().first);
    pass(15250);
    ann.call("GET /teams", {{"teamIds", ann.id()}});
    EXPECT_EQ(stored(), std::pair(false, 20.0));
    pass(HOUR);
    ann.poll();
    EXPECT_EQ(stored().second, 1000);
}

TEST_F(ClubTest, AWorkThatTheClientSawTurnFreeCanBeFinishedWithoutPremium)
{
    const Value bank = ann.record["city"]["buildings"].at(1)["buildingId"];
    // Puts the end of the bank's work at the longest time left that still costs nothing, plus the
    // given excess, then tries to hurry it without premium. The result is the refusal, or an empty
    // text when the request was accepted.
    const auto hurry = [&](double pastFreeTime) {
        server.editMember(ann.id(), [&](server::World& world, server::Member& member) {
            member.city.buildings[1]->buildingTime =
                world.now + game::Data::current().timeSelling.reverseBuilding(0) + pastFreeTime;
        });
        return ann.refusal("POST /buildings/accelerate", {{"buildingId", bank}});
    };
    EXPECT_EQ(hurry(MINUTE), "cities.lackPremium");
    // An excess of 2 seconds is let through and a whole minute is not, so the tolerance covers a
    // short delay between client and server only.
    EXPECT_EQ(hurry(2000), "");
    EXPECT_EQ(ann.login()["city"]["buildings"].at(1)["level"], 2);
}

TEST_F(ClubTest, SalesStopAtElevenPlayers)
{
    double earned = 0;
    const Value players = ann.record["team"]["players"];
    // A new club has 14 players, so these three sales bring it to the eleven that must remain. The
    // prices come from the list read before the first sale.
    for (const std::size_t i : {13, 12, 11}) {
        ann.call("POST /players/sell", {{"playerId", players.at(i)["playerId"]}});
        earned += players.at(i)["sellPrice"].toNumber();
    }
    EXPECT_EQ(ann.refusal("POST /players/sell", {{"playerId", players.at(3)["playerId"]}}), "players.tooFew");
    EXPECT_EQ(ann.login()["city"]["recruiterPoints"].toNumber(), 100 + earned);
}

TEST_F(ClubTest, ARecruitedJuniorIsReplacedAndTheNextMustWait)
{
    const Value juniors = ann.record["juniorTeam"]["players"];
    const Record first{{"playerId", juniors.at(4)["playerId"]}};
    EXPECT_EQ(ann.refusal("POST /juniors/recruit", first), "error.proTeamRequired");
    // Adds the building directly, as the recruiting is refused without it.
    server.editMember(ann.id(), [](server::World&, server::Member& member) {
        member.city.buildings.push_back(std::make_shared<game::Building>(game::DataBuildings::STRATEGY, 1));
    });

    const Value reply = ann.call("POST /juniors/recruit", first);
    // The player in the reply is the junior who took the free place, while newPlayerId names the
    // recruit in the first team, which is why that one can be trained.
    const Record second{{"playerId", reply["player"]["playerId"]}};
    EXPECT_EQ(ann.refusal("POST /juniors/recruit", second), "junior.recruit.wait");
    ann.call("POST /players/train", {{"trainings", reply["newPlayerId"].text() + ":a"}});
    pass(reply["juniorRecruitTime"].toNumber());
    ann.call("POST /juniors/recruit", second);
    // The 14 players and two recruits make 16. This login also refreshes the record that the next
    // check reads.
    EXPECT_EQ(ann.login()["team"]["players"].size(), 16U);
    EXPECT_EQ(ann.record["juniorTeam"]["players"].size(), juniors.size());
}

TEST_F(ClubTest, ABatchTakesWhatTheClubStillAllowsAndNamesTheRest)
{
    // Another device of the member has sold the substitute since these were made.
    const Value players = ann.record["team"]["players"];
    const std::string keeper = players.at(0)["playerId"].text(), sold = players.at(13)["playerId"].text();
    ann.call("POST /players/sell", {{"playerId", sold}});
    // The injury gives the heal batch something to do, since the sold player beside him is
    // refused.
    server.editMember(ann.id(), [&](server::World& world, server::Member& member) {
        world.get<server::Squad>(member.id).team->getPlayer(keeper)->injuryTime = world.now + 30 * 60 * 1000;
    });
    const int defense = players.at(0)["defense"].toInt();

    const Value trained =
        ann.call("POST /players/train", {{"trainings", keeper + ":d," + sold + ":a," + keeper + ":d"}});
    EXPECT_EQ(trained["refused"], Value::List{sold + ":a"});
    EXPECT_EQ(trained["refusal"]["message"], "players.invalidPlayer");
    const Value healed = ann.call("POST /players/heal", {{"playerIds", sold + "," + keeper}});
    EXPECT_EQ(healed["refused"], Value::List{sold});
    const Value team = ann.login()["team"]["players"].at(0);
    // Both trainings of the keeper count, though the refused part stood between them.
    EXPECT_EQ(team["defense"], defense + 2);
    EXPECT_FALSE(team.has("injuryTime"));

    // What the club cannot take of it is a refusal of no part, and a malformed batch is refused whole.
    EXPECT_FALSE(ann.call("POST /players/train", {{"trainings", keeper + ":a"}}).has("refused"));
    EXPECT_EQ(ann.refusal("POST /players/train", {{"trainings", keeper + ":a," + keeper + ":x"}}), "invalidData");
    // One point, from the batch that was accepted: the sound first half of the malformed one was
    // not applied.
    EXPECT_EQ(ann.login()["team"]["players"].at(0)["attack"], players.at(0)["attack"].toInt() + 1);
}

TEST_F(ClubTest, AnotherMembersClubIsOutOfReach)
{
    TestClient bob(server.url());
    // Another member's player gets the same answer as one already sold, so the reply does not tell
    // that he exists elsewhere.
    EXPECT_EQ(bob.refusal("POST /players/sell", {{"playerId", ann.record["team"]["players"].at(3)["playerId"]}}),
              "players.invalidPlayer");
    EXPECT_EQ(bob.refusal("POST /buildings", {{"buildingId", ann.record["city"]["buildings"].at(1)["buildingId"]}}),
              "building.notFound");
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
    // Points are held while a bid leads. Ann's raise from 40 to 50 takes only the 10 more, and
    // Bob's equal bid of 50 does not displace hers, so he keeps his 100.
    EXPECT_EQ(bid(ann, 40), 60);
    EXPECT_EQ(bid(ann, 50), 50);
    EXPECT_EQ(bid(bob, 50), 100);
    pass(59 * MINUTE);
    EXPECT_EQ(bid(bob, 90), 10);
    EXPECT_NE(ann.poll().find("auction.overbid"), std::string::npos);
    EXPECT_EQ(lotOf(ann, playerId)["team"]["teamId"], bob.id());
    // The endTime is the time left. A bid this late, 59 minutes in, leaves the lot five minutes to
    // run, so others can still answer.
    EXPECT_EQ(lotOf(ann, playerId)["endTime"], 5 * MINUTE);

    pass(5 * MINUTE);
    const auto points = [](TestClient& client) { return client.login()["city"]["recruiterPoints"].toNumber(); };
    // Bob pays 51, one more than Ann's best bid, and not the 90 he offered; the rest of his points
    // come back. The seller paid 5 to list the player and receives the 51.
    EXPECT_EQ((std::array{points(ann), points(bob), points(seller)}),
              (std::array<double, 3>{100, 100 - 51, 100 - 5 + 51}));
    EXPECT_EQ(bob.record["team"]["players"].size(), 15U);
    EXPECT_NE(bob.poll().find("auction.won"), std::string::npos);
    EXPECT_NE(seller.poll().find("auction.finished"), std::string::npos);
}

TEST_F(ClubTest, ALotThatNoMemberWantsGoesToABotOrComesBack)
{
    int sold = 0, returned = 0;
    // The outcome varies from lot to lot, so new clubs keep selling until both have been seen. The
    // limit of 200 ends the loop if one never comes, and the checks after it then fail.
    while (sold + returned < 200 && (sold == 0 || returned == 0)) {
        TestClient seller(server.url());
        seller.call("PUT /auctions", {{"playerId", seller.record["team"]["players"].at(12)["playerId"]}});
        pass(HOUR);
        const bool failed = seller.poll().find("auction.finishedFail") != std::string::npos;
        ++(failed ? returned : sold);
        EXPECT_EQ(seller.login()["team"]["players"].size(), failed ? 14U : 13U);
        // A returned player leaves the seller at 95, as the 5 paid for listing are not given back.
        EXPECT_EQ(seller.record["city"]["recruiterPoints"].toNumber() > 95, !failed);
    }
    EXPECT_GT(sold, 0);
    EXPECT_GT(returned, 0);
}

TEST_F(ClubTest, AFieldThatIsMissingOrAbsurdIsRefusedAndChangesNothing)
{
    // With enough premium and money, a refusal cannot simply come from a lack of funds.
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
    // The empty Value stands for a missing field. The text with a zero byte needs its length
    // given, or it would end after the "1". The last one begins with a valid training, so a server
    // that applied parts before checking the whole would change the club.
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
                            std::string(20000, '[') + std::string(20000, ']'),
                            starter.text() + ":a,x"};

    // Taken after the requests that prepare the table, because reading the league or the
    // challenges may itself change the club.
    const Value before = ann.call("POST /load");
    for (const auto& [path, sound] : requests) {
        for (const auto& field : sound) {
            for (const Value& value : absurd) {
                // Only one field is replaced at a time and the others stay sound, so a refusal
                // points to that field. The name and pseudo are there for the requests that need
                // them beside the field under test.
                Record fields{{"pseudo", "Ann FC"}, {"name", "default"}};
                for (const auto& [key, given] : sound)
                    fields.set(key, key == field.key ? value : given);
                const std::string error = ann.refusal(path, fields);
                EXPECT_TRUE(!error.empty() && error != "unknownError")
                    << path << " took " << field.key << " = " << value.toText().substr(0, 40);
            }
        }
    }
    // The data must be a well-formed delta: a list, a text cut short, and entries keyed by a huge
    // number or by a letter beside "--l" are refused.
    for (const char* delta : {"[]", "{", R"({"l":{"999999999":1,"--l":1}})", R"({"l":{"x":1,"--l":1}})"})
        EXPECT_EQ(ann.refusal("POST /save", {{"data", delta}}), "invalidData");
    EXPECT_EQ(ann.refusal("POST /member", {{"pseudo", "two\nlines"}, {"country", "FR"}}), "invalidData");
    // One comparison covers all the requests above, so a refusal that still changed something
    // shows here, though not which request did it.
    EXPECT_EQ(ann.call("POST /load"), before);
}

} // namespace
} // namespace fc::test
