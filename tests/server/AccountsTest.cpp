#include "foundation/utils/ObjectUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/Amf.h"
#include "platform/runtime/Crypto.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "server/core/Pushes.h"
#include "server/features/Features.h"
#include "support/server/ServerTest.h"

namespace fc::test {
namespace {

struct AccountsTest : ServerTest {
    std::string tokenFor(const std::string& id, const std::string& secret = "secret")
    {
        return Json::parse(ann.post("/identity/token",
                                    {{"service", "facebook"}, {"id", id}, {"name", "N"}, {"secret", secret}}))["token"]
            .textOr();
    }
};

TEST_F(AccountsTest, OnlyACodeOrAKnownDeviceLogsAMemberIn)
{
    const TestClient bob(server.url(), {{"deviceId", "bobs-device"}});
    EXPECT_EQ(TestClient(server.url(), {{"c", bob.record["c"]}}).id(), bob.id());
    EXPECT_EQ(TestClient(server.url(), {{"deviceId", "bobs-device"}}).id(), bob.id());
    EXPECT_NE(TestClient(server.url(), {{"memberId", bob.id()}}).id(), bob.id());
    EXPECT_EQ(ann.refusal("POST /connect", {{"c", "guess"}, {"memberId", bob.id()}}), "connect.badLogin");
    ann.record.set("sid", "guess");
    EXPECT_EQ(ann.refusal("GET /polling"), "session_expired");

    server.stop();
    const std::string stored = Files::read(server.databaseFile());
    for (const std::string& secret : {bob.record["c"].text(), bob.record["sid"].text(), std::string("bobs-device")})
        EXPECT_EQ(stored.find(secret), stored.npos);
}

TEST_F(AccountsTest, SavedDataFollowTheirDeltas)
{
    Value saved = Record();
    for (const char* next : {R"({"list":[1,2,3],"t":{"a":1},"lastTime":5})", R"({"list":[1,5],"t":{"b":[{"v":1}]}})",
                             R"({"list":[1,5,[],7],"t":{"b":[{"v":2}]}})", R"({"list":{"x":1},"t":[]})"}) {
        ann.call("POST /save", {{"data", ObjectUtils::diff(saved, Json::parse(next))}});
        saved = Json::parse(next);
        EXPECT_EQ(Json::parse(ann.login()["data"].text()), saved);
        EXPECT_EQ(ann.call("POST /load")["data"], saved);
    }
}

TEST_F(AccountsTest, ARequestThatComesAgainIsAppliedOnceEvenInANewSession)
{
    const Record name{{"pseudo", "Ann FC"}, {"country", "FR"}};
    const Value first = ann.call("POST /member", name);
    ann.record = ann.call("POST /connect", {{"c", ann.record["c"]}});
    ann.qid -= 2;
    EXPECT_EQ(ann.call("POST /member", name), first);

    // After a restart the numbers begin again, and this is a second change of name, which is not free.
    ann.login();
    ann.qid -= 2;
    EXPECT_EQ(ann.refusal("POST /member", {{"pseudo", "Ann United"}, {"country", "FR"}}), "cities.lackPremium");
    EXPECT_EQ(ann.login()["juniorTeam"]["name"], "Ann FC");
}

TEST_F(AccountsTest, AReplyKeptInTheRowsOfBeforeStillAnswersItsCopy)
{
    grant(ann, {.premium = 500});
    const Record name{{"pseudo", "Ann FC"}, {"country", "FR"}};
    const Value first = ann.call("POST /member", name);
    // The same answer as a server of before kept it: the mark and the reply, the number and the news, each apart.
    const std::string key = ann.id() + ":" + Crypto::sha256Hex(ann.record["sid"].text());
    server.edit([&](server::World& world) {
        const std::string answer = *world.database.entry("lastAnswer", key);
        const std::size_t line = answer.find('\n');
        const Value numbers = Json::parse(answer.substr(64, line - 64));
        world.database.eraseEntry("lastAnswer", key);
        world.database.putEntry("lastReply", key, answer.substr(0, 64) + answer.substr(line + 1));
        world.database.putEntry("lastNumber", key, Json::stringify(numbers["qid"]));
        world.database.putEntry("lastNews", key, Json::stringify(numbers["news"]));
    });
    // An older request is not applied, and the copy is answered with the reply, not applied again.
    const int renamed = ann.qid;
    ann.qid = renamed - 2;
    EXPECT_EQ(ann.refusal("POST /member", {{"pseudo", "Ann United"}, {"country", "FR"}}), "request.expired");
    ann.qid = renamed - 1;
    EXPECT_EQ(ann.call("POST /member", name), first);
    EXPECT_EQ(ann.login()["premium"], 500);
}

TEST_F(AccountsTest, ACopyAnsweredWithTheKeptReplyCarriesNoNewsNewerThanIt)
{
    // The first answer is lost on the way. The news that it carried comes again with the copy; the news that came after
    // it tells of what the kept reply does not hold, and waits for the next request.
    const auto news = [&](const char* type) {
        server.edit([&](server::World& world) { server::push(world, std::stoi(ann.id()), type); });
    };
    const auto told = [](const Value& reply) {
        std::string types;
        for (const Value& message : reply["data"]["polling"].list())
            types += message["type"].text() + " ";
        return types;
    };
    ann.poll();
    news("before");
    EXPECT_EQ(told(ann.send("POST /load", {{"pid", 0}})), "before ");
    news("after");
    --ann.qid;
    EXPECT_EQ(told(ann.send("POST /load", {{"pid", 0}})), "before ");
    EXPECT_EQ(told(ann.send("POST /load", {{"pid", 0}})), "before after ");
}

TEST_F(AccountsTest, ARepeatIsKnownWhateverTheMembersOtherDevicesSentMeanwhile)
{
    const Record name{{"pseudo", "Ann FC"}, {"country", "FR"}};
    const Value first = ann.call("POST /member", name);
    const int renamed = ann.qid;
    TestClient phone(server.url(), {{"c", ann.record["c"]}});
    phone.call("POST /save", {{"data", Record{{"note", 1}}}});
    ann.qid = renamed - 1;
    EXPECT_EQ(ann.call("POST /member", name), first);

    // So many logins elsewhere that the session ends: the device logs in again and is still known.
    for (int login = 0; login < 8; ++login)
        phone.login();
    EXPECT_EQ(ann.refusal("GET /polling"), "session_expired");
    // The reply to the first login is lost on the way, so the device logs in again from the session it had.
    ann.call("POST /connect", {{"c", ann.record["c"]}});
    ann.record = ann.call("POST /connect", {{"c", ann.record["c"]}});
    ann.qid = renamed - 1;
    EXPECT_EQ(ann.call("POST /member", name), first);

    // Numbered apart, the other device's request of the same number and fields is its own, and is applied: it names
    // the club back, where a reply given to the first device would leave the name that the phone chose since. The
    // phone has started again, so its numbers begin again too.
    grant(ann, {.premium = 500});
    phone.call("POST /member", {{"pseudo", "Ann United"}, {"country", "FR"}});
    phone.login();
    phone.qid = renamed - 1;
    phone.call("POST /member", name);
    EXPECT_EQ(phone.login()["pseudo"], "Ann FC");
}

TEST_F(AccountsTest, ACopyHeldOnTheWayUntilTheClientHadGoneOnIsNotApplied)
{
    grant(ann, {.premium = 500});
    const Value& players = ann.record["team"]["players"];
    const Value starter = players.at(1)["playerId"], substitute = players.at(12)["playerId"];
    const Record junior{{"junior", true}, {"matchId", ann.record["juniorTeam"]["league"]["matchs"].at(0)["matchId"]}};
    Value formation = ann.record["team"]["strategy"], older = formation;
    older.set("passSpeed", 0.1);
    formation.set("passSpeed", 0.9);
    struct Case {
        const char* path;
        Record fields;
        /// What the player did next, when the late copy would undo it.
        Record next;
    };
    const Case cases[] = {
        {"POST /shop/resources", {{"type", "money"}, {"value", 100}}, {}},
        {"POST /players/train", {{"trainings", starter.text() + ":a"}}, {}},
        {"POST /league/matchs/start", junior, {}},
        {"POST /players/swap", {{"playerId1", starter}, {"playerId2", substitute}}, {}},
        {"POST /strategies",
         {{"name", "default"}, {"strategy", older}},
         {{"name", "default"}, {"strategy", formation}}},
        {"POST /save", {{"data", Record{{"setting", "old"}}}}, {{"data", Record{{"setting", "new"}}}}},
    };
    for (const auto& [path, fields, next] : cases) {
        // The first copy is held past the client's time-out; the client sends it again, is answered, and goes on.
        const int held = ann.qid + 1;
        ann.call(path, fields);
        if (!next.empty())
            ann.call(path, next);
        const Value after = ann.call("POST /load");

        ann.qid = held - 1;
        EXPECT_EQ(ann.refusal(path, fields), "request.expired") << path;
        ann.qid = held + 2;
        EXPECT_EQ(ann.call("POST /load"), after) << path;
    }
}

TEST_F(AccountsTest, AClubIsNamedWithoutTheBlanksAroundItsName)
{
    for (const std::string& name :
         {std::string(33, 'x'), std::string("   "), std::string("ab"), std::string("FC\tNord"),
          std::string("\u200B\u200B\u200B"), std::string("Ann\u202E FC"), std::string("Ann\u0085FC")})
        EXPECT_EQ(ann.refusal("POST /member", {{"pseudo", name}, {"country", "FR"}}), "invalidData") << Value(name);
    // The blanks around a name count towards none of its limits, however many the player typed.
    const std::string padding(130, ' ');
    const std::string padded = padding + "Ann FC\u00A0" + padding;
    EXPECT_EQ(ann.call("POST /member", {{"pseudo", padded}, {"country", "FR"}})["team"]["name"], "Ann FC");
    EXPECT_EQ(ann.login()["pseudo"], "Ann FC");
}

TEST_F(AccountsTest, ARenameThatChangesNothingOnceTrimmedCostsNothing)
{
    ann.call("POST /member", {{"pseudo", "Ann FC"}, {"country", "FR"}});
    grant(ann, {.premium = 500});
    const Value before = ann.login();
    ASSERT_GT(before["premiumChangePseudo"].toNumber(), 0);
    const Value same = ann.call("POST /member", {{"pseudo", " Ann FC "}, {"country", "FR"}});
    EXPECT_EQ(same["pseudo"], "Ann FC");
    EXPECT_EQ(same["premiumChangePseudo"], before["premiumChangePseudo"]);
    const Value after = ann.login();
    EXPECT_EQ(after["premium"], before["premium"]);
    EXPECT_EQ(after["premiumChangePseudo"], before["premiumChangePseudo"]);
}

TEST_F(AccountsTest, AnIdentityIsLinkedOnlyWithItsOwnToken)
{
    TestClient bob(server.url());
    const std::string token = tokenFor("1");
    const auto link = [](const std::string& verif, bool override) {
        return Record{{"service", "facebook"}, {"login", "1"}, {"verif", verif}, {"override", override}};
    };
    EXPECT_EQ(ann.call("POST /linkService", link(token, false))["ok"], true);
    EXPECT_EQ(tokenFor("1", "another secret"), "");
    EXPECT_EQ(bob.refusal("POST /linkService", link(tokenFor("2"), false)), "connect.badLogin");

    const Value conflict = bob.call("POST /linkService", link(token, false));
    EXPECT_EQ(TestClient(server.url(), {{"c", conflict["c"]}}).record["facebookId"], "1");
    bob.call("POST /linkService", link(token, true));
    EXPECT_EQ(ann.login()["facebookId"], "");
    EXPECT_EQ(bob.login()["facebookId"], "1");
}

TEST_F(AccountsTest, ALinkHeldOnTheWayDoesNotUndoTheUnlinkThatFollowed)
{
    const Record link{{"service", "facebook"}, {"login", "1"}, {"verif", tokenFor("1")}, {"override", false}};
    const int held = ann.qid + 1;
    EXPECT_EQ(ann.call("POST /linkService", link)["ok"], true);
    // Its reply holds a secret and is not kept, so the copy sent again is served again, which it bears.
    ann.qid = held - 1;
    EXPECT_EQ(ann.call("POST /linkService", link)["ok"], true);
    ann.call("POST /unlinkService", {{"service", "facebook"}});

    ann.qid = held - 1;
    EXPECT_EQ(ann.refusal("POST /linkService", link), "request.expired");
    EXPECT_EQ(ann.login()["facebookId"], "");
}

TEST_F(AccountsTest, AnOrderIsCreditedOnceAndAForgedOneNever)
{
    Record order = Json::parse(ann.post("/store/sign", {{"productId", "club.mplay_4.99usd"}})).record();
    order.set("key", "main-" + ann.id());
    order.set("productId", "club.mplay_99.99usd");
    const auto verify = [&](const Record& fields) { return Json::parse(ann.post("/rest/action/payment", fields)); };

    Record forged = order;
    forged.set("signedData", R"({"orderId":"mine","productId":"club.mplay_99.99usd"})");
    EXPECT_EQ(verify(forged)["error"], "payment.invalidReceipt");
    EXPECT_EQ(verify(order)["amount"], 550);
    EXPECT_EQ(verify(order)["error"], "already_validated");
    EXPECT_EQ(ann.login()["premium"], 550);

    // The message stays until it is acknowledged.
    EXPECT_TRUE(ann.poll().ends_with("payment"));
    EXPECT_EQ(ann.poll(), "");
}

TEST_F(AccountsTest, EachDeviceOfAClubHearsTheServersNewsAndTheOtherDevicesChanges)
{
    TestClient other(server.url(), {{"c", ann.record["c"]}});
    EXPECT_EQ(ann.poll(), "");
    EXPECT_EQ(other.poll(), "");
    const auto news = [&] {
        server.editMember(
            ann.id(), [](server::World& world, server::Member& member) { server::push(world, member.id, "payment"); });
    };

    // The server's news reach each device once, whichever acknowledges first.
    news();
    EXPECT_EQ(other.poll(), "payment");
    EXPECT_EQ(other.poll(), "");
    EXPECT_EQ(ann.poll(), "payment");
    EXPECT_EQ(ann.poll(), "");

    // A change made on one device is told to the other, once however many follow before it reads it; a reading, or a
    // refusal, changes nothing.
    const Value players = other.call("POST /load")["team"]["players"];
    const Record swap{{"playerId1", players.at(0)["playerId"]}, {"playerId2", players.at(1)["playerId"]}};
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* heard;
    };
    const Case cases[] = {
        {"a swap", [&] { other.call("POST /players/swap", swap); }, "club"},
        {"two swaps", [&] { other.call("POST /players/swap", swap), other.call("POST /players/swap", swap); }, "club"},
        {"a reading",
         [&] {
             other.call("POST /load"), other.send("POST /chats", {{"id", 0}});
         },
         ""},
        {"a refusal",
         [&] {
             other.refusal("POST /players/sell", {{"playerId", 1}});
         },
         ""},
        // The first read of the league starts the season.
        {"the season started", [&] { other.call("GET /league"); }, "club"},
        {"the season read", [&] { other.call("GET /league"); }, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.act();
        EXPECT_EQ(other.poll(), "");
        EXPECT_EQ(ann.poll(), row.heard);
        EXPECT_EQ(ann.poll(), "");
    }

    // A device that has long stopped asking has been closed: it reads the whole club at its next login, and is kept
    // nothing meanwhile.
    pass(2 * TimeUtils::DAY);
    other.call("POST /players/swap", swap);
    news();
    EXPECT_EQ(other.poll(), "payment");
    EXPECT_EQ(other.poll(), "");
    EXPECT_EQ(ann.poll(), "");

    // A device that starts again goes on from where it had got to, though a device in play has not yet read the news.
    const Record phone{{"c", ann.record["c"]}, {"deviceId", "phone"}};
    TestClient(server.url(), phone).poll();
    news();
    EXPECT_EQ(TestClient(server.url(), phone).record["polling"].list().size(), 1U);
    TestClient started(server.url(), phone);
    EXPECT_EQ(started.poll(), "payment");
    EXPECT_EQ(started.poll(), "");
    EXPECT_TRUE(TestClient(server.url(), phone).record["polling"].list().empty());
    EXPECT_EQ(ann.poll(), "payment");
}

TEST_F(AccountsTest, AReplyComesInAmfWhenAsked)
{
    const Record fields{{"sid", ann.record["sid"]}, {"amf", true}};
    EXPECT_EQ(Amf::decode(ann.post("/rest/load", fields))["data"], ann.call("POST /load"));
    EXPECT_EQ(Amf::decode(ann.post("/rest/nowhere", fields))["error"]["message"], "notFound");

    // A form too long to be read still asks for its format, last of all as the game sends it.
    const Record tooLong{{"sid", ann.record["sid"]}, {"data", std::string(std::size_t{3} << 20, 'x')}};
    Record tooLongInAmf = tooLong;
    tooLongInAmf.set("amf", 1);
    EXPECT_EQ(Amf::decode(ann.post("/rest/save", tooLongInAmf))["error"]["message"], "invalidData");
    EXPECT_EQ(Json::parse(ann.post("/rest/save", tooLong))["error"]["message"], "invalidData");
}

TEST_F(AccountsTest, NoReplyShowsAnotherMembersSecrets)
{
    TestClient bob(server.url(), {{"deviceId", "secret-device"}});
    bob.call("POST /save", {{"data", Record{{"note", "secret-note"}}}});
    bob.call("GET /matchs/challenges");
    for (TestClient* client : {&bob, &ann}) {
        setLeagueLevel(*client, 4);
        client->call("GET /league");
    }
    std::string seen;
    for (const auto& [path, route] : server::allRoutes().rest)
        seen += Json::stringify(ann.send(path, {{"teamId", bob.id()}, {"memberId", bob.id()}}));
    EXPECT_NE(seen.find("guest_" + bob.id()), seen.npos);
    for (const std::string& secret : {bob.record["c"].text(), bob.record["sid"].text(), std::string("secret-")})
        EXPECT_EQ(seen.find(secret), seen.npos);
}

// It goes by the route table, so a path that is added later is held to it too.
TEST_F(AccountsTest, EveryPathWantsASessionAndSurvivesNonsense)
{
    const std::string nonsense[] = {"", "-1", "1e999", "null", "{}", "[[]]", "%s\xC3", std::string(5000, '9')};
    for (const auto& [path, route] : server::allRoutes().rest) {
        TestClient stranger = ann;
        stranger.record.erase("sid");
        EXPECT_EQ(stranger.refusal(path), route.open ? "" : "session_expired") << path;
    }
    for (const std::string& value : nonsense) {
        Record fields;
        for (const char* name :
             {"c",        "data",      "deviceId",   "guildId", "id",    "key",       "lang",    "login",
              "memberId", "message",   "name",       "packId",  "posts", "productId", "quality", "secret",
              "service",  "signature", "signedData", "text",    "type",  "value",     "verif",   "access_token"})
            fields.set(name, value);
        for (const auto& [path, route] : server::allRoutes().rest) {
            const Value reply = ann.send(path, fields);
            EXPECT_TRUE(reply.isRecord() && reply["error"]["message"] != "unknownError") << path << " " << value;
        }
        for (const auto& [path, page] : server::allRoutes().pages) {
            const std::string body = ann.post(path, fields);
            EXPECT_TRUE(!body.empty() && body.find("unknownError") == body.npos) << path << " " << value;
        }
    }
}

TEST_F(AccountsTest, TheHostServesOnlyItsOwnFiles)
{
    EXPECT_EQ(ann.get("/assets/lang/en_12.json"), Files::read(Files::bundle("assets/lang/en.json")));
    for (const char* path : {"/assets/../config/config.json", "/assets/%2e%2e/%2e%2e/CMakeCache.txt",
                             "/config//etc/passwd", "/assets/lang", "/splash/bar.png"})
        EXPECT_EQ(ann.get(path), "404") << path;
    EXPECT_EQ(ann.get("/intent/tweet?text=%3Cscript%3E").find("<script"), std::string::npos);
}

} // namespace
} // namespace fc::test
