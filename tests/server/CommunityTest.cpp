/*
 * Drives a running server through the clients Ann, Bob and Cat and checks what guilds, their chat,
 * mail and the shop reply, refuse and announce. Most guild tests call `found()` first, because it
 * fills the `guild` record that later requests send as their body. State is then read back through
 * a fresh login, a poll or the chat, so that the checks see what the server holds. `pass()` moves
 * time on for waits, and `offer()` followed by `buy()` takes a pack from the server's memory to a
 * paid order.
 */
#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/Json.h"
#include "server/features/Offers.h"
#include "server/model/Guild.h"
#include "support/server/ServerTest.h"

namespace fc::test {
namespace {

using TimeUtils::HOUR;
using TimeUtils::MINUTE;

// `guild` is a ready request body with the guild's id, and stays empty until `found()` has run.
struct CommunityTest : ServerTest {
    TestClient bob{server.url()};
    TestClient cat{server.url()};
    Record guild;

    /// Ann founds it.
    void found(Record profile = {})
    {
        // Founding is refused with `guild.lackMoney` below the price, so the money has to come
        // first.
        grant(ann, {.money = 20000});
        profile.set("name", "The Reds");
        profile.set("country", "FR");
        guild = {{"guildId", ann.call("PUT /guilds", profile)["guildId"]}};
    }

    // Returns the refusal code, or an empty text when the change was accepted. The rights run from
    // 0 to 3, where 3 is the chief, and -1 puts the target out of the guild.
    static std::string setRights(TestClient& actor, const TestClient& target, int rights)
    {
        return actor.refusal("POST /guilds/rights", {{"memberId", target.id()}, {"rights", rights}});
    }

    /// The last record of the reply.
    static Value chat(TestClient& client, Record fields = {})
    {
        // Overwrites an id given in the fields. The list of the reply must hold a record, since
        // its last one is taken.
        fields.set("id", 0);
        return client.call("POST /chats", fields)["list"].list().back();
    }

    // Logs in again for each reading, so the amount is the server's and not one left from an
    // earlier reply.
    static double money(TestClient& client) { return client.login()["city"]["money"].toNumber(); }

    // The product is given apart from the pack, so that a test can pay for a pack with another
    // product. The reply to the payment is not looked at: callers compare the club before and
    // after.
    void buy(const Value& pack, const Value& productId)
    {
        Record order = Json::parse(ann.post("/store/sign", {{"productId", productId}})).record();
        order.set("key", "main-" + ann.id());
        order.set("option", pack["name"]);
        ann.post("/rest/action/payment", order);
    }

    Value offer(const std::string& kind)
    {
        // The pack is put straight into the server's member and then read as a client sees it. The
        // first pack of the login is returned, so no earlier one may still be on sale.
        server.editMember(ann.id(), [&](auto& world, auto& member) { server::Offers::offerPack(world, member, kind); });
        return ann.login()["packs"].at(0);
    }
};

TEST_F(CommunityTest, FoundingNeedsThePriceButTakesNothing)
{
    EXPECT_EQ(ann.refusal("PUT /guilds", {{"name", "The Reds"}, {"country", "FR"}}), "guild.lackMoney");
    found();
    // The price of the founding is a condition only: the money granted is still there afterwards.
    EXPECT_GE(money(ann), 20000);
    EXPECT_EQ(ann.record["guild"]["members"].at(0)["rights"], 3);
    EXPECT_EQ(bob.call("GET /teams", {{"teamId", ann.id()}})[ann.id()]["guild"]["name"], "The Reds");
    // A guild is found by a part of its name whatever the case, "the RED" in "The Reds", or by its
    // `ref`.
    for (const Value& search : {Value("the RED"), ann.record["guild"]["ref"]})
        EXPECT_EQ(bob.call("GET /guilds/find", {{"search", search}})["list"].size(), 1u) << search;
    EXPECT_EQ(bob.call("GET /guilds/ranking", {{"country", "FR"}, {"offset", 1}})["list"].size(), 1u);
}

TEST_F(CommunityTest, EveryRefusalIsAGuildOne)
{
    found();
    // Each request breaks one rule. The names are too short, too short once trimmed, made of
    // invisible characters, with a character that turns the text direction, or over 25 letters.
    // Ann is the chief, so that no refusal can be for lack of rights.
    const std::pair<const char*, Record> requests[] = {
        {"POST /guilds", {{"name", "abc"}, {"country", "FR"}}},
        {"POST /guilds", {{"name", " ab "}, {"country", "FR"}}},
        {"POST /guilds", {{"name", "\u200B\u200B\u200B\u200B"}, {"country", "FR"}}},
        {"POST /guilds", {{"name", "The\u202EReds"}, {"country", "FR"}}},
        {"POST /guilds", {{"name", std::string(26, 'x')}, {"country", "FR"}}},
        {"POST /guilds", {{"name", "Fine"}, {"country", "<>"}}},
        {"GET /guilds", {{"guildId", "1 OR 1"}}},
        {"POST /guilds/rights", {{"memberId", ann.id()}, {"rights", 4}}},
        {"GET /guilds/find", {{"offset", -1}}},
        {"POST /chats", {{"id", 0}, {"type", "guild.join"}}},
        {"POST /chats", {{"id", 0}, {"m", "\xFF"}}}};
    for (const auto& [path, fields] : requests)
        EXPECT_EQ(ann.refusal(path, fields), "guild.invalid") << path << Value(fields);
    EXPECT_EQ(bob.refusal("POST /chats", {{"id", 0}, {"m", "Let me in"}}), "guild.noGuild");
}

TEST_F(CommunityTest, JoiningFollowsTheRecruitingMethod)
{
    found({{"requiresPoints", 100000}});
    EXPECT_EQ(bob.refusal("POST /guilds/join", guild), "guild.pointsRequired");
    EXPECT_EQ(bob.refusal("POST /guilds/request", guild), "guild.noRequests");

    // The new settings name no points, and the next refusal is for the invitation: the 100000
    // points asked before no longer count.
    ann.call("POST /guilds", {{"name", "The Reds"}, {"country", "FR"}, {"requiresRequest", true}});
    EXPECT_EQ(bob.refusal("POST /guilds/join", guild), "guild.invitationRequired");
    const Record acceptBob{{"memberId", bob.id()}, {"accept", true}};
    // Nobody can be accepted who has not asked, so the same body fails here and succeeds after
    // Bob's request.
    EXPECT_EQ(ann.refusal("POST /guilds/accept", acceptBob), "guild.unknownPlayer");
    bob.call("POST /guilds/request", guild);
    EXPECT_TRUE(ann.poll().ends_with("guild")) << "the chief hears of the request at the next poll";
    EXPECT_EQ(ann.call("GET /guilds", guild)["requests"].size(), 1u);
    // The waiting requests are shown to the chief and not to a player outside the guild.
    EXPECT_EQ(cat.call("GET /guilds", guild)["requests"].size(), 0u);
    ann.call("POST /guilds/accept", acceptBob);
    EXPECT_TRUE(bob.poll().ends_with("guild")) << "and the applicant of the acceptance";

    ann.call("POST /guilds/invite", {{"memberId", cat.id()}});
    EXPECT_EQ(cat.call("GET /guilds", guild)["invited"], true);
    // An invitation opens the door without a request. The three are Ann, Bob and Cat.
    EXPECT_EQ(cat.call("POST /guilds/join", guild)["membersTotal"], 3);
}

TEST_F(CommunityTest, AFullGuildTakesNobody)
{
    found();
    // Starts at 1 because Ann, who founded the guild, already holds one of the places.
    for (int i = 1; i < server::Guild::capacity; ++i)
        TestClient(server.url()).call("POST /guilds/join", guild);
    EXPECT_EQ(bob.refusal("POST /guilds/join", guild), "guild.full");
}

TEST_F(CommunityTest, RightsAreEnforcedAndAChiefIsSucceeded)
{
    found();
    bob.call("POST /guilds/join", guild);
    EXPECT_EQ(bob.refusal("POST /guilds/invite", {{"memberId", cat.id()}}), "guild.rights");
    cat.call("POST /guilds/join", guild);
    ASSERT_EQ(setRights(ann, bob, 1), "");
    EXPECT_EQ(setRights(bob, cat, -1), "guild.rights");
    EXPECT_EQ(bob.refusal("POST /guilds", {{"name", "Mine now"}, {"country", "FR"}}), "guild.rights");
    // Cat is a member and has no request waiting, yet the answer is about rights: they are checked
    // before the player is looked up.
    EXPECT_EQ(bob.refusal("POST /guilds/accept", {{"memberId", cat.id()}}), "guild.rights");

    ASSERT_EQ(setRights(ann, cat, 2), "");
    // Rights of 2 are not enough to lower a chief, to rise to chief or to put oneself out by this
    // route.
    EXPECT_EQ(setRights(cat, ann, 0), "guild.rights");
    EXPECT_EQ(setRights(cat, cat, 3), "guild.rights");
    EXPECT_EQ(setRights(cat, cat, -1), "guild.rights");
    EXPECT_EQ(setRights(ann, ann, 0), "guild.lastChief");

    // Unlike giving up the rights, leaving is open to the last chief. Cat with 2 comes before Bob
    // with 1, and the chat announces her new rights.
    ann.call("POST /guilds/leave");
    EXPECT_EQ(chat(bob)["m"], Value(Record{{"pseudo", cat.record["pseudo"]}, {"rights", 3}}));
    // Takes the news that is already waiting, so that the next poll shows what the exclusion
    // brings.
    bob.poll();
    ASSERT_EQ(setRights(cat, bob, -1), "");
    EXPECT_TRUE(bob.poll().ends_with("guild"));
    EXPECT_EQ(bob.refusal("POST /chats", {{"id", 0}}), "guild.noGuild");
    EXPECT_EQ(bob.refusal("POST /guilds/leave"), "");
    // Cat was the last member, and the guild goes with her.
    cat.call("POST /guilds/leave");
    EXPECT_EQ(ann.refusal("GET /guilds", guild), "guild.notFound");
}

TEST_F(CommunityTest, ALeaveThatComesAfterAnotherDeviceHasChangedGuildsLeavesTheNewOneAlone)
{
    found();
    bob.call("POST /guilds/join", guild);
    grant(cat, {.money = 20000});
    const Record next{{"guildId", cat.call("PUT /guilds", {{"name", "The Blues"}, {"country", "FR"}})["guildId"]}};
    // Bob's other device leaves the Reds and joins the Blues before his phone's leave of the Reds arrives.
    TestClient tablet(server.url(), {{"c", bob.record["c"]}});
    tablet.call("POST /guilds/leave", guild);
    tablet.call("POST /guilds/join", next);
    // The request names the guild to leave. Bob is in another one by now, so it is answered as
    // late and he stays: the Blues still count Cat and him.
    EXPECT_EQ(bob.call("POST /guilds/leave", guild)["late"], true);
    EXPECT_EQ(bob.call("GET /guilds", next)["membersTotal"], 2);
    // Nor is a leave of a guild that he is no longer in an error.
    tablet.call("POST /guilds/leave", next);
    EXPECT_EQ(bob.call("POST /guilds/leave", next)["late"], true);
}

TEST_F(CommunityTest, AnAskChangesWithEachGiftAndEndsWhenFilled)
{
    found();
    bob.call("POST /guilds/join", guild);
    const Record askMoney{{"id", 0}, {"type", "donations.ask"}, {"m", "money"}};
    const Value ask = chat(bob, askMoney);
    // `m` names the ask by its id, while `id` is the `id2` that the giver has already seen, so the
    // reply brings what changed after it.
    const Record gift{{"id", ask["id2"]}, {"type", "donations.send"}, {"m", ask["id"]}};
    const double before = money(bob);
    EXPECT_EQ(bob.refusal("POST /chats", askMoney), "guild.askTooSoon");
    EXPECT_EQ(bob.refusal("POST /chats", gift), "guild.invalid");

    const Value changes = ann.call("POST /chats", gift)["list"];
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.at(0)["id"], ask["id"]);
    // A changed ask keeps its id and gets a higher `id2`, by which a client that has seen the old
    // state receives it again.
    EXPECT_GT(changes.at(0)["id2"].toInt(), ask["id2"].toInt());
    EXPECT_EQ(changes.at(0)["m"]["waitTime"], 10 * MINUTE);
    EXPECT_FALSE(changes.at(0).has("delete"));
    EXPECT_EQ(ann.refusal("POST /chats", gift), "guild.giveTooSoon");

    // Two more gifts after the first make three, which fill the ask. Each waits the ten minutes
    // that the last reply announced.
    for (int i = 0; i < 2; ++i) {
        pass(10 * MINUTE);
        ann.call("POST /chats", gift);
    }
    EXPECT_TRUE(chat(bob).has("delete"));
    EXPECT_EQ(ann.refusal("POST /chats", gift), "guild.askClosed");
    EXPECT_EQ(money(bob) - before, ask["m"]["quantity"].toNumber());
    EXPECT_TRUE(bob.poll().ends_with("guild.money,guild.money,guild.money"));
}

TEST_F(CommunityTest, BotsAnswerAnAskOneAfterAnother)
{
    ann.call("POST /guilds/join", {{"guildId", ann.call("GET /guilds/find")["list"].at(0)["guildId"]}});
    EXPECT_EQ(chat(ann, {{"type", "donations.ask"}, {"m", "money"}})["m"]["nb"], 0);
    // One bot has given after 25 seconds, and the following minute is enough for the others to
    // fill the ask.
    pass(25000);
    EXPECT_EQ(chat(ann)["m"]["nb"], 1);
    pass(MINUTE);
    EXPECT_TRUE(chat(ann).has("delete"));
}

TEST_F(CommunityTest, TheChatKeepsItsLatestLinesAndItsOpenAsks)
{
    found();
    const Value ask = chat(ann, {{"type", "donations.ask"}, {"m", "money"}});
    for (int i = 0; i < 110; ++i)
        ann.call("POST /chats", {{"id", 100000}, {"m", i}});
    // A blank message adds no line, as the last one is still 109, but its reply brings the whole
    // chat. Of the 110 lines at most 100 are left beside the ask, which stays although it is the
    // oldest.
    const Value lines = ann.call("POST /chats", {{"id", 0}, {"m", "  "}})["list"];
    EXPECT_LE(lines.size(), 101u);
    EXPECT_EQ(lines.at(0)["id"], ask["id"]);
    EXPECT_EQ(lines.list().back()["m"], "109");
}

TEST_F(CommunityTest, MailReachesTheGuildAndThoseWhoAllowIt)
{
    found();
    bob.call("POST /guilds/join", guild);
    // Bob is addressed twice, through the guild and by his id, and still gets one letter.
    const Record letter{
        {"memberIds", "guild," + bob.id() + "," + cat.id()}, {"title", "Hi"}, {"message", "Derby at 8"}};
    // False tells that someone was left out, here Cat who does not allow mail. The others have
    // received the letter all the same.
    EXPECT_EQ(ann.call("PUT /messages", letter)["ok"], false);
    EXPECT_EQ(cat.login()["messagesUnread"], 0);
    EXPECT_EQ(bob.login()["messagesUnread"], 1);
    EXPECT_EQ(bob.call("GET /messages")["messages"].at(0)["data"]["message"], "Derby at 8");
    EXPECT_EQ(bob.login()["messagesUnread"], 0);

    cat.call("POST /save", {{"data", R"({"messagesAllowed": true})"}});
    EXPECT_EQ(ann.call("PUT /messages", letter)["ok"], true);
    EXPECT_TRUE(cat.poll().ends_with("message"));
}

TEST_F(CommunityTest, APackIsCreditedOnceAndOnlyByItsOwnProduct)
{
    const Value pack = offer("money");
    const double before = money(ann);
    buy(pack, "club.mplay_0.99usd");
    EXPECT_EQ(money(ann), before);
    // Paid in time and verified late.
    pass(30 * HOUR);
    buy(pack, pack["productId"]);
    buy(pack, pack["productId"]);
    EXPECT_EQ(money(ann) - before, pack["content"].at(0)["money"].toNumber());
    // Three payments went through `buy()`: the pack's money came once, while the premium stands at
    // 100 + 2 * 550 = 1200.
    EXPECT_EQ(ann.record["premium"], 100 + 2 * 550);

    const Value star = offer("player");
    const Record question{{"memberId", ann.id()}, {"packId", star["name"]}};
    EXPECT_EQ(ann.post("/payment/pack", question), "OK");
    buy(star, star["productId"]);
    const auto idOf = [](const Value& player) { return player["playerId"].text(); };
    // The player joins under the id that the pack showed, and exactly once.
    EXPECT_EQ(std::ranges::count(ann.login()["team"]["players"].list(), idOf(star["content"].at(0)["player"]), idOf),
              1);
    EXPECT_EQ(ann.record["packs"].size(), 0u);
    EXPECT_NE(ann.post("/payment/pack", question), "OK");
}

TEST_F(CommunityTest, AnOrderThatWouldBringNothingIsRefusedAndLeftUnbooked)
{
    const Value star = offer("player");
    buy(star, star["productId"]);
    const auto players = ann.login()["team"]["players"].size();
    // Both devices of the club were told that the pack was on sale, and the second pays after the first.
    Record order = Json::parse(ann.post("/store/sign", {{"productId", star["productId"]}})).record();
    // The order is built by hand and not by `buy()`, because here the reply to the payment
    // matters.
    order.set("key", "main-" + ann.id());
    order.set("option", star["name"]);
    // The second try must get the same refusal. Had the first one booked the order, it could be
    // answered as already handled.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(Json::parse(ann.post("/rest/action/payment", order))["error"], "payment.packAlreadyBought") << time;
    order.erase("option");
    EXPECT_EQ(Json::parse(ann.post("/rest/action/payment", order))["error"], "payment.packAlreadyBought");
    EXPECT_EQ(ann.login()["team"]["players"].size(), players);
    // This is all that waits, and it stems from the purchase that succeeded: the refused orders
    // announce nothing.
    EXPECT_EQ(ann.poll(), "packs,payment");
}

TEST_F(CommunityTest, AGrownClubIsOfferedEachKindOfPackAndTheHelicopterPaysOnce)
{
    EXPECT_EQ(ann.login()["packs"].size(), 0u);
    server.editMember(ann.id(), [](auto&, server::Member& member) { member.city.buildings.front()->level = 3; });
    std::string kinds;
    // The day passes after the checks, so the first pack is read as soon as the building has
    // grown.
    for (int day = 0; day < 6; ++day, pass(24 * HOUR)) {
        const Value pack = ann.login()["packs"].at(0);
        // Times are sent relative to now, so a pack already on sale has a negative start.
        EXPECT_LT(pack["startTime"].toNumber(), 0);
        kinds += pack["content"].at(0).record().begin()->key + ' ';
    }
    EXPECT_EQ(kinds, "money player trainingPoints junior heals recruiterPoints ");

    EXPECT_TRUE(ann.poll().ends_with("offer"));
    const double premium = ann.login()["premium"].toNumber();
    EXPECT_EQ(ann.call("POST /offer")["reward"]["premium"], 5);
    EXPECT_EQ(ann.refusal("POST /offer"), "offer.taken");
    EXPECT_EQ(ann.login()["premium"], premium + 5);
}

} // namespace
} // namespace fc::test
