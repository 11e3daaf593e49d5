/*
 * Plays guild life through the real screens against a test server: finding, founding and leaving a
 * guild, chatting, asking for gifts, kicking and inviting. The game under test is tapped and its
 * clock advanced by hand, while a TestClient, or a second whole game, acts as another member or as
 * the same member's other device. What one side does reaches the other through polling, so the
 * tests wait with a time limit instead of expecting an immediate change. Balances are compared
 * again after a restart, which reads the club back from the server and so reveals a sum that the
 * two sides counted differently.
 */
#include "foundation/communication/HttpServer.h"
#include "foundation/utils/StringUtils.h"
#include "game/controller/CServer.h"
#include "game/controller/GXLang.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/community/CChats.h"
#include "game/controller/community/CGuilds.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/city/City.h"
#include "game/model/league/League.h"
#include "game/model/league/LeagueTeam.h"
#include "game/model/team/Team.h"
#include "game/view/chat/VChatPanel.h"
#include "game/view/common/VNotification.h"
#include "game/view/guild/VGuildItem.h"
#include "game/view/menu/VMenu.h"
#include "game/view/shell/VCurrencies.h"
#include "game/view/shell/VHeader.h"
#include "game/view/shell/VUI.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/guild/VCGuild.h"
#include "game/viewcontroller/match/VCMatch.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/server/MiniGamePolling.h"
#include "server/model/Member.h"
#include "support/game/MatchDay.h"
#include "support/game/OtherClub.h"
#include "support/server/TestClient.h"
#include "ui/DisplayUtils.h"
#include "ui/controls/Button.h"
#include "ui/lists/InfiniteDynamicListInverted.h"
#include "ui/text/Input.h"
#include "ui/text/Text.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

// Helpers shared by the guild tests. They rely on start() having run, and joinLions() also on
// founder(), since it searches for the guild that founder() creates.
struct GuildJourney : testing::Test, test::Journey {
    void openGuilds()
    {
        await(cmain().vcguild->showGuilds());
        advance(500);
    }
    void write(std::string_view input, const std::string& text)
    {
        // The tap opens an editor over the field, and the half second lets it appear before the
        // text is typed into it.
        tapNamed(input);
        advance(500);
        type(text);
    }
    /// Another member, who has founded the "Lions".
    test::TestClient founder()
    {
        test::TestClient chief(server.url());
        // The money is put into the city on the server before the guild is created, as each
        // founder in these tests is given 50000 first. A TestClient has no game running, so there
        // is no local balance to bring up to date.
        server.editMember(chief.id(), [](auto&, server::Member& member) { member.city.add(Currency::MONEY, 50000); });
        chief.call("PUT /guilds", {{"name", "Lions"}, {"description", "We roar on match days."}, {"country", "FR"}});
        return chief;
    }
    void joinLions()
    {
        openGuilds();
        write("guildSearch", "Lions");
        tapNamed("search");
        advance(500);
        // The search must narrow the list: finding "Lions" alone would also pass if the page still
        // showed the guilds it opened with.
        EXPECT_FALSE(find("guild.La Cantera"));
        tapNamed("guild.Lions");
        tapNamed("joinGuild");
        tapNamed("accept");
        advance(1500);
    }
    VChatPanel& panel() { return *cmain().vcui->vui->sideChat; }
    // A hidden notification reads as an empty text, so a test can compare with "" for nothing
    // unread and with "2" for two unread lines.
    std::string badge() { return panel().notification->visible() ? panel().notification->label->text() : ""; }
    // Looks through this game's own copy of the chat for the first request made by this member, so
    // the request must already have arrived there. Without one it returns 0. Other members'
    // requests are passed over by the comparison of the member ids.
    unsigned askId()
    {
        for (const auto& item : cmain().cguilds->guildChat->chat->items)
            if (item->type() == "donations.ask" && item->memberId == me().memberId)
                return item->id;
        return 0;
    }
};

TEST_F(GuildJourney, AMemberFindsAGuildTalksGivesReceivesAndLeaves)
{
    start();
    test::TestClient chief = founder();
    openGuilds();
    screenshot("guild-search");
    EXPECT_FALSE(panel().visible());
    joinLions();
    ASSERT_TRUE(me().guild);
    EXPECT_EQ(me().juniorTeam->guild, me().guild);
    screenshot("guild");
    EXPECT_FALSE(find("editGuild"));

    chief.call("POST /chats", {{"id", 0}, {"m", "Welcome!"}});
    chief.call("POST /chats", {{"id", 0}, {"type", "donations.ask"}, {"m", "money"}});
    // The message and the request each count as unread, 1 + 1 = 2. The chat is still closed and
    // may be read at long intervals, hence a limit of 120 seconds where the open chat below gets
    // 5.
    EXPECT_TRUE(advanceUntil([&] { return badge() == "2"; }, 120000)) << badge();
    tapNamed("chatHandle");
    advance(1000);
    EXPECT_EQ(badge(), "");

    write("chatInput", "Hello");
    tapNamed("chatSubmit");
    chief.call("POST /chats", {{"id", 0}, {"m", "Good to have you"}});
    EXPECT_TRUE(advanceUntil([&] { return shows("Good to have you") && shows("Hello"); }, 5000));

    tapNamed("give");
    advance(500);
    // The button goes dead after the first tap, so the same request is not given to twice from
    // here.
    EXPECT_FALSE(get<ui::Button>("give").enabled());
    EXPECT_NE(chief.poll().find("guild.money"), std::string::npos);

    // Read after the member's own gift to the chief, so that what he receives is the one transfer
    // between this value and the next.
    const double money = city().money();
    tapNamed("ask");
    advance(1000);
    screenshot("chat");
    EXPECT_FALSE(get<ui::Button>("ask").enabled());
    chief.call("POST /chats", {{"id", 0}, {"type", "donations.send"}, {"m", askId()}});
    tapNamed("accept");
    advance(1000);
    const double received = city().money();
    EXPECT_GT(received, money);
    // The screen has already added the gift. Starting again replaces that sum with the server's,
    // and the equality below shows that both sides credited the same amount.
    restart();
    EXPECT_EQ(city().money(), received);

    openGuilds();
    tapNamed("leaveGuild");
    tapNamed("accept");
    advance(1000);
    // The guild is held by the member and by his team, and leaving must clear it on the team too,
    // hide the chat and stop its polling.
    EXPECT_FALSE(me().team->guild);
    EXPECT_FALSE(panel().visible());
    EXPECT_FALSE(cmain().cguilds->guildChat->isPolling());
}

TEST_F(GuildJourney, AGiftThatTheClubReadAgainHoldsBeforeItsNewsIsClosedIsCountedOnce)
{
    // The member's other device changes the club while the news of a gift stands on the screen: the club read again
    // then holds the gift, which the news credits as it closes.
    start();
    test::TestClient chief = founder();
    joinLions();
    // The same "c" as the running game makes this client a second device of the same member, not
    // another member.
    test::TestClient other(server.url(), {{"c", me().c}});
    other.poll();
    tapNamed("chatHandle");
    advance(1000);
    tapNamed("ask");
    advance(1000);
    chief.call("POST /chats", {{"id", 0}, {"type", "donations.send"}, {"m", askId()}});
    ASSERT_TRUE(advanceUntil([&] { return find("accept") != nullptr; }, 120000));
    // The order matters: the news must be on the screen but not yet closed. The club that is read
    // again now includes the gift, and closing the news must not add it a second time.
    ASSERT_TRUE(swapThere(other)) << "the club was not read again";
    tapNamed("accept");
    advance(1000);
    // The expected sum is the server's own figure as the other device loads it, so the test needs
    // no knowledge of how large a gift is.
    const double held = other.call("POST /load")["city"]["money"].toNumber();
    EXPECT_EQ(city().money(), held);
    restart();
    EXPECT_EQ(city().money(), held);
}

// Back leads from the guild left to the menu, which keeps a page's header: the city's counter and its callouts stay
// with the city.
TEST_F(GuildJourney, LeavingTheGuildGoesBackToAPageUnderItsOwnHeader)
{
    start();
    test::TestClient chief = founder();
    joinLions();
    ASSERT_TRUE(me().guild);
    // Twice the maximum is enough to fill the bank whatever it held before, which the full bank's
    // callout at the end depends on.
    ccity().ccurrencies->addMoney(city().moneyMax() * 2, true);
    advance(1000);
    tapNamed("leaveGuild");
    tapNamed("accept");
    advance(1000);
    ASSERT_FALSE(me().guild);
    screenshot("guild-left");

    const VUI& shell = *cmain().vcui->vui;
    // Checks the kind of page as well as its header, since a header without the city's counter
    // would also fit other pages.
    EXPECT_TRUE(std::dynamic_pointer_cast<VMenu>(shell.views->current));
    EXPECT_FALSE(shell.header->home());
    EXPECT_FALSE(ui::DisplayUtils::hasVisibility(*shell.header->currencies->counter(Currency::MONEY)));
    EXPECT_FALSE(find("bankFull"));
    EXPECT_FALSE(panel().visible());

    // The advice's first step would hold the callout back.
    cmain().tutorial->complete("help");
    cmain().vcui->showStadium();
    advance(1000);
    EXPECT_TRUE(find("bankFull")) << "the city points the full bank out";
}

// Runs the guild helpers once for each language given below; the parameter is the language that
// the game starts in.
struct LastMemberJourney : GuildJourney, testing::WithParamInterface<std::string> {};

// A guild goes with its last member: neither his leave nor the next guild that he founds reads it again.
TEST_P(LastMemberJourney, LeavesHisGuildAndFoundsTheNextWithoutAWordOfTheOldOne)
{
    start({.language = GetParam()});
    grant({.money = 50000});
    // The text is taken from the running game's own translations, so the search for it on the
    // screen works in each of the languages.
    const std::string gone = cmain().gxlang->t("lib.error.guild.notFound");
    // Founds a guild by way of the search page, which offers "createGuild" to a club without one.
    // The second call therefore depends on the leave before it having gone through.
    const auto found = [&](const std::string& name) {
        openGuilds();
        tapNamed("createGuild");
        write("guildName", name);
        tapNamed("submit");
        advance(1500);
    };
    found("Eagles");
    ASSERT_TRUE(me().guild);
    openGuilds();
    tapNamed("leaveGuild");
    tapNamed("accept");
    advance(1500);
    ASSERT_FALSE(me().guild);
    screenshot("guild-last-left-" + GetParam());
    // The server no longer has the guild once its last member is gone, so a read of it after the
    // leave would bring up this message.
    EXPECT_FALSE(shows(gone)) << "on leaving";

    found("Hawks");
    ASSERT_TRUE(me().guild);
    EXPECT_EQ(me().guild->name, "Hawks");
    screenshot("guild-next-founded-" + GetParam());
    EXPECT_FALSE(shows(gone)) << "on founding the next";
}

INSTANTIATE_TEST_SUITE_P(Languages, LastMemberJourney, testing::Values("en", "de", "fa"));

// The field holds no more than the server reads, so a pasted text searches rather than fails.
TEST_F(GuildJourney, ASearchStopsAtTheLongestTextThatTheServerReads)
{
    start();
    founder();
    openGuilds();
    // The name is followed by 1200 blanks, 1205 characters in all. The guild is still found, so
    // the blanks that remain in the field do not spoil the search.
    write("guildSearch", "Lions" + std::string(1200, ' '));
    tapNamed("search");
    advance(1000);
    EXPECT_TRUE(find("guild.Lions"));
    // The game counts its starts, and an error can make it reboot. A count of 1 shows that the
    // long text caused none.
    EXPECT_EQ(bootCount(), 1);
}

// The field holds no more of a message than the server keeps, so a long pasted text is posted rather than refused.
TEST_F(GuildJourney, AMessageStopsAtTheLongestThatTheServerKeeps)
{
    start();
    test::TestClient chief = founder();
    joinLions();
    tapNamed("chatHandle");
    advance(1000);
    write("chatInput", "Hello" + std::string(70000, 'x'));
    // The field keeps the first 1000 characters: the 5 of "Hello" and 995 of the 70000 that
    // follow. The same 1000 must come back from the server below, neither refused nor shortened
    // further.
    EXPECT_EQ(get<ui::Input>("chatInput").text(), "Hello" + std::string(995, 'x'));
    tapNamed("chatSubmit");
    advance(1000);
    // A post with nothing but the id reads the chat. The member's line was the last one written,
    // so it is the last of the list.
    const Value line = chief.call("POST /chats", {{"id", 0}})["list"].list().back();
    EXPECT_EQ(line["m"], "Hello" + std::string(995, 'x'));
    EXPECT_EQ(bootCount(), 1);
}

TEST_F(GuildJourney, AGiftThatWaitedForTheLoginIsCreditedOnce)
{
    start();
    test::TestClient chief = founder();
    joinLions();
    await(cmain().cguilds->chatAskMoney());
    // The id is taken while the game still runs with its copy of the chat, and the chief needs it
    // to answer this very request.
    const unsigned ask = askId();
    const double money = city().money();

    chief.call("POST /chats", {{"id", 0}, {"type", "donations.send"}, {"m", ask}});
    // Starting again at once, with no time advanced after the gift, makes the game learn of it at
    // login instead of through a poll.
    restart();
    // The club loaded at login already holds the gift although its news is still open. Closing the
    // news must leave the sum alone, unlike in a running game, where closing it is what credits
    // the gift.
    const double received = city().money();
    EXPECT_GT(received, money);
    tapNamed("accept");
    advance(1000);
    EXPECT_EQ(city().money(), received);
}

// What the bank had no room for is lost on both sides, whatever the player spends before he reads the news.
TEST_F(GuildJourney, AGiftToANearlyFullBankIsCreditedAlikeOnBothSides)
{
    start();
    test::TestClient chief = founder();
    joinLions();
    change([](server::World&, server::Member& member) {
        // Leaves room for exactly 10, so that a gift larger than that is cut down to 10 on the
        // server.
        member.city.add(Currency::MONEY, member.city.room(Currency::MONEY) - 10);
    });
    await(cmain().cguilds->chatAskMoney());
    chief.call("POST /chats", {{"id", 0}, {"type", "donations.send"}, {"m", askId()}});
    const auto upgraded = ccity().cbuildings->getUpgradableBuildings().at(0);
    // The upgrade is paid for after the gift was sent and before its news is read, so the bank
    // here has more room than the server's had. Working out the gift from the room at that later
    // moment would credit more than the server did, and the restart below would show the
    // difference.
    ASSERT_TRUE(await(ccity().cbuildings->upgrade(upgraded)).resolved());
    ASSERT_TRUE(advanceUntil([&] { return find("accept"); }, 65000));
    tapNamed("accept");
    advance(1000);
    const double money = city().money();
    restart();
    EXPECT_EQ(city().money(), money);
}

TEST_F(GuildJourney, AFounderAcceptsARequestAndAKickShowsInRed)
{
    start({.language = "de", .width = 2048, .height = 1536});
    grant({.money = 50000});
    openGuilds();
    screenshot("guild-search-de");
    // The two buttons at the bottom are alike in size.
    EXPECT_EQ(get<ui::Button>("createGuild").w(), 400);
    EXPECT_EQ(get<ui::Button>("guildRanking").w(), 400);
    tapNamed("createGuild");
    write("guildName", "Eagles");
    screenshot("guild-create-de");
    tapNamed("submit");
    advance(1500);
    ASSERT_TRUE(me().guild);
    // From here on the guild asks for a request, so the guest below cannot simply join and has to
    // be accepted by the founder.
    await(cmain().cguilds->update({.name = "Eagles", .country = "DE", .requiresRequest = true}));

    test::TestClient guest(server.url());
    guest.call("POST /guilds/request", {{"guildId", me().guild->guildId}});
    // The guest's request reached the server behind this game's back. Marking the guild as
    // incomplete makes the page read it again, so that the request is listed.
    me().guild->complete = false;
    openGuilds();
    screenshot("guild-chief-de");
    tapNamed("guildRequests");
    advance(1000);
    screenshot("guild-requests-de");
    tapNamed("acceptRequest");
    tapNamed("accept");
    advance(1000);
    tapNamed("close");
    advance(1000);
    EXPECT_TRUE(find("member." + guest.id()));
    // Rights of -1 mean a kick. The guest has only just been accepted, and the server must refuse
    // to let him throw out the founder.
    EXPECT_TRUE(
        guest.refusal("POST /guilds/rights", {{"memberId", me().memberId}, {"rights", -1}}).starts_with("guild"));

    await(cmain().cguilds->memberKick(guest.id()));
    // The kick is reported as a line in the chat, so the chat is opened to see it and closed again
    // before the ranking is tapped.
    tapNamed("chatHandle");
    ASSERT_TRUE(advanceUntil([&] { return find("guild.kick"); }, 5000));
    EXPECT_EQ(get<ui::Text>({}, find("guild.kick")).color(), 0xFF6262u);
    tapNamed("chatHandle");
    tapNamed("guildRanking");
    advance(1000);
    screenshot("guild-ranking-de");
    EXPECT_TRUE(find("guild.Eagles"));
}

TEST_F(GuildJourney, AnyTextShowsAsItWasWrittenAndAnArrowLeadsToARequest)
{
    start({.language = "fa", .width = 2960, .height = 1440});
    test::TestClient chief = founder();
    joinLions();
    tapNamed("chatHandle");
    chief.call("POST /chats", {{"id", 0}, {"type", "donations.ask"}, {"m", "money"}});
    // Four kinds of text that could break a line of the chat: one of 1000 letters without a place
    // to wrap, markup and an entity that must appear as typed, emoji, and Persian, which runs from
    // right to left.
    const std::string texts[] = {std::string(1000, 'w'), "<b>{member}</b> &amp; <font size='99'>", "Goal ⚽🎉",
                                 "سلام به همه"};
    // Two rounds of four texts put eight lines below the chief's request, which pushes it out of
    // view above and brings up the arrow to it.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& text : texts) {
            chief.call("POST /chats", {{"id", 0}, {"m", text}});
            // The long text is looked for by its first 100 bytes. The others are shorter than
            // that, so substr returns them whole and does not cut through a character of several
            // bytes.
            EXPECT_TRUE(advanceUntil([&] { return shows(text.substr(0, 100)); }, 10000)) << text;
        }
    }
    ASSERT_TRUE(advanceUntil([&] { return find("earlierRequest"); }, 10000));
    advance(1000);
    screenshot("chat-fa");
    tapNamed("earlierRequest");
    advance(1500);
    EXPECT_TRUE(find("give"));
    EXPECT_FALSE(find("earlierRequest"));
}

TEST_F(GuildJourney, TheArrowsLeadToTheNearestRequestsOutOfView)
{
    start();
    test::TestClient chief = founder();
    joinLions();
    tapNamed("chatHandle");
    // Twelve lines come before the request and one after it, so there is enough to scroll while
    // the request itself is still in view at the bottom and neither arrow is needed.
    for (int line = 1; line <= 12; ++line)
        chief.call("POST /chats", {{"id", 0}, {"m", "Line " + std::to_string(line)}});
    chief.call("POST /chats", {{"id", 0}, {"type", "donations.ask"}, {"m", "money"}});
    chief.call("POST /chats", {{"id", 0}, {"m", "Thanks in advance"}});
    ASSERT_TRUE(advanceUntil([&] { return shows("Thanks in advance"); }, 10000));
    advance(1000);
    EXPECT_FALSE(find("laterRequest"));
    EXPECT_FALSE(find("earlierRequest"));

    auto& list = *panel().content->list;
    const auto& items = list.items();
    const auto ask = std::ranges::find_if(items, [](const auto& item) { return item->type() == "donations.ask"; });
    ASSERT_NE(ask, items.end());
    // The index stays right for the rest of the test because nothing more is posted to the chat
    // after this.
    const int index = static_cast<int>(ask - items.begin());
    // The request begins right below the view, and then a little further down.
    for (const double below : {2.0, 150.0}) {
        // Puts the top of the request `below` units under the lower edge of the view. With a list
        // 600 high, the request at 900 and below = 2, the content moves to 600 + 2 - 900 = -298,
        // so the request starts at 900 - 298 = 602.
        list.scrollTo(0, list.h() + below - list.getItemY(index));
        advance(1000);
        // Makes sure that the list really stopped there. In the same example the view ends at 298
        // + 600 = 898, which is 900 - 2. A scroll held back at the end of the list would make the
        // checks of the arrows meaningless.
        EXPECT_NEAR(list.viewport().y + list.viewport().height, list.getItemY(index) - below, 1);
        EXPECT_TRUE(find("laterRequest")) << below;
        EXPECT_FALSE(find("earlierRequest")) << below;
    }
    screenshot("chat-later-request");
    tapNamed("laterRequest");
    advance(1500);
    // The request now starts above the lower edge of the view, so its top can be seen.
    EXPECT_LT(list.getItemY(index), list.viewport().y + list.viewport().height);
    EXPECT_FALSE(find("laterRequest"));
}

TEST_F(GuildJourney, TheChatFollowsAnAcceptanceAndAKickAtOnce)
{
    start();
    test::TestClient chief(server.url());
    server.editMember(chief.id(), [](auto&, server::Member& member) { member.city.add(Currency::MONEY, 50000); });
    // founder() is not used here because this guild must require an invitation and a request,
    // which makes the membership depend on the chief's answer.
    const Value lions = chief.call(
        "PUT /guilds", {{"name", "Lions"}, {"country", "FR"}, {"requiresInvitation", true}, {"requiresRequest", true}});
    ASSERT_TRUE(await(cmain().cguilds->request(lions["guildId"].text())).resolved());
    chief.call("POST /guilds/accept", {{"memberId", me().memberId}, {"accept", true}});
    // The chat is not open to a club without a guild, so the acceptance arrives with the quiet
    // poll, once a minute; 65 seconds allow for one full wait.
    ASSERT_TRUE(advanceUntil([&] { return me().guild != nullptr; }, 65000));
    EXPECT_TRUE(panel().visible());
    tapNamed("chatHandle");
    chief.call("POST /chats", {{"id", 0}, {"m", "Welcome aboard"}});
    EXPECT_TRUE(advanceUntil([&] { return shows("Welcome aboard"); }, 10000));
    screenshot("chat-accepted");

    // The open chat polls often, so it meets the refusal before the news of the kick. It stops without a word, and
    // asks for the news at once rather than at the next quiet poll, a minute away.
    chief.call("POST /guilds/rights", {{"memberId", me().memberId}, {"rights", -1}});
    // Ten seconds are far less than the minute between quiet polls, so passing here shows that the
    // refused chat asked for the news itself.
    ASSERT_TRUE(advanceUntil([&] { return me().guild == nullptr; }, 10000));
    EXPECT_FALSE(panel().visible());
    EXPECT_FALSE(cmain().cguilds->guildChat->isPolling());
    // Time enough for a late message: the member must not be shown a dialog to confirm.
    advance(30000);
    EXPECT_FALSE(find("accept"));
}

TEST_F(GuildJourney, TwoGamesShareAGuild)
{
    start();
    // A second complete game on the same server, with its own stage, controllers and member. Both
    // run in this process, so the test can call the other one's controllers directly.
    test::OtherClub other(server.url());
    ASSERT_TRUE(advanceUntil([&] { return other.ready(); }, 20000));
    // The reference can be kept because the other game is not restarted in this test. This game
    // is, so its controllers are fetched anew through cmain().
    CGuilds& theirs = *other.cmain().cguilds;
    const std::string theirId = other.cmain().gxmember().memberId;
    ASSERT_NE(theirId, me().memberId);
    server.editMember(theirId, [](auto&, server::Member& member) { member.city.add(Currency::MONEY, 50000); });
    ASSERT_TRUE(await(theirs.create({.name = "Eagles", .country = "FR"})).resolved());
    EXPECT_TRUE(theirs.guildChat->isPolling());

    openGuilds();
    write("guildSearch", "Eagles");
    tapNamed("search");
    tapNamed("guild.Eagles");
    tapNamed("joinGuild");
    tapNamed("accept");
    advance(1500);
    ASSERT_TRUE(me().guild);
    screenshot("guild-two-games");

    tapNamed("chatHandle");
    advance(1000);
    theirs.guildChat->post("Hello from the other club");
    EXPECT_TRUE(advanceUntil([&] { return shows("Hello from the other club"); }, 5000));
    tapNamed("chatHandle");
    advance(1000);
    theirs.guildChat->post("Anybody there?");
    // The first line was read while the chat was open, so only the one posted after it was closed
    // counts.
    EXPECT_TRUE(advanceUntil([&] { return badge() == "1"; }, 120000)) << badge();

    // Opened again while the other game runs, this one plays on beside it.
    restart();
    tapNamed("chatHandle");
    advance(1000);
    theirs.guildChat->post("Back again?");
    EXPECT_TRUE(advanceUntil([&] { return shows("Back again?"); }, 5000));
    tapNamed("chatHandle");
    advance(1000);

    // Asked here, given there, received here.
    tapNamed("chatHandle");
    tapNamed("ask");
    // Finds this member's request in the other game's copy of the chat, or null until that copy
    // has been brought up to date. The gift must be made from that copy, as a player there would.
    const auto theirCopyOfTheAsk = [&]() -> std::shared_ptr<minigames::MiniGameChatItem> {
        for (const auto& item : theirs.guildChat->chat->items)
            if (item->type() == "donations.ask" && item->memberId == me().memberId)
                return item;
        return nullptr;
    };
    ASSERT_TRUE(advanceUntil([&] { return theirCopyOfTheAsk() != nullptr; }, 60000));
    ASSERT_TRUE(await(theirs.chatGive(*theirCopyOfTheAsk())).resolved());
    const double money = city().money();
    ASSERT_TRUE(advanceUntil([&] { return find("accept"); }, 70000));
    screenshot("guild-two-games-gift");
    tapNamed("accept");
    advance(1000);
    EXPECT_GT(city().money(), money);

    // The server, not only the screen, refuses a member without the right.
    expectError("guild.rights");
    const Promise<> refused = await(cmain().cguilds->memberKick(theirId));
    ASSERT_TRUE(refused.rejected());
    EXPECT_EQ(refused.reason().message, "guild.rights");
    EXPECT_TRUE(other.cmain().gxmember().guild);

    // A new title, and a kick, reach the other game at its next poll.
    const unsigned chief = MiniGameGuildMember::RIGHTS_CHIEF;
    // Making this member a chief gives him the right he lacked a moment ago, so the same kick that
    // was refused above now goes through.
    ASSERT_TRUE(await(theirs.memberSetRights(me().memberId, chief)).resolved());
    EXPECT_TRUE(advanceUntil([&] { return me().guild && me().guild->getRights(me().memberId) == chief; }, 65000));
    ASSERT_TRUE(await(cmain().cguilds->memberKick(theirId)).resolved());
    ASSERT_TRUE(advanceUntil([&] { return find("guild.kick"); }, 5000));
    EXPECT_EQ(get<ui::Text>({}, find("guild.kick")).color(), 0xFF6262u);
    screenshot("guild-two-games-kick");
    EXPECT_TRUE(advanceUntil([&] { return !other.cmain().gxmember().guild; }, 65000));
    EXPECT_FALSE(theirs.guildChat->isPolling());
    EXPECT_FALSE(other.cmain().vcui->vui->sideChat->visible());
    test::screenshot(other.stage, "guild-two-games-other");
}

// Each game answers the taps on its own screen: the field's editor, and a callout that the next tap closes, belong to
// the stage that shows them, not to the one made last.
TEST_F(GuildJourney, AGameOpenedAgainBesideAnotherKeepsItsEditorAndCalloutsOnItsOwnScreen)
{
    start();
    test::OtherClub other(server.url());
    ASSERT_TRUE(advanceUntil([&] { return other.ready(); }, 20000));
    restart();
    // The overlays' children are counted before the field is tapped. The editor must add to this
    // game's overlay and leave the other's count as it was.
    const int theirOverlay = other.stage.overlay().numChildren();
    const int ourOverlay = stage.overlay().numChildren();

    openGuilds();
    write("guildSearch", "Eagles");
    EXPECT_EQ(other.stage.overlay().numChildren(), theirOverlay);
    EXPECT_GT(stage.overlay().numChildren(), ourOverlay) << "the editor over the field";
    EXPECT_EQ(get<ui::Input>("guildSearch").text(), "Eagles");

    VCTeam::first(cmain()).showStrategy();
    advance(1000);
    tapNamed("formation");
    advance(1000);
    ASSERT_TRUE(find("formations"));
    // A point at the left edge of the screen, away from the list of formations, so the tap closes
    // the callout without choosing from it.
    tap(Point{5, 360});
    advance(1000);
    EXPECT_FALSE(find("formations")) << "closed by the next tap here";
}

/// Forwards the game's requests, and remembers which went out.
class RecordingHttp : public HttpServer {
public:
    // The base is initialised before the member, so the address and parameters are read from
    // `inner` before it is moved away.
    explicit RecordingHttp(std::shared_ptr<HttpServer> inner)
        : HttpServer(inner->url, inner->defaultParams), inner_(std::move(inner))
    {}

    // One entry per request in the form "GET /polling", in the order sent. A test clears it to
    // begin a new stretch of observation.
    std::vector<std::string> sent;

    Promise<Value> request(const std::string& method, const std::string& uri, const Value& params, double timeout,
                           bool root) override
    {
        // Noted before it is forwarded, so a request that fails or is never answered is on record
        // too.
        sent.push_back(method + " " + uri);
        // The game now sets its default parameters on this wrapper, so they are handed on with
        // each request; otherwise the inner server would go on sending those from when it was
        // wrapped.
        inner_->defaultParams = defaultParams;
        return inner_->request(method, uri, params, timeout, root);
    }

private:
    // Shares ownership, which keeps the real connection alive after the game's own pointer has
    // been replaced by the wrapper.
    std::shared_ptr<HttpServer> inner_;
};

// The club dialog offers the invitation to every club outside the guild, the computer's too, whose ids are nobody's.
TEST_F(GuildJourney, AnInvitedComputerClubIsRefusedWithAClearMessage)
{
    start();
    expectError("guild.unknownPlayer");
    grant({.money = 50000});
    await(cmain().cguilds->create({.name = "Eagles", .country = "FR"}));
    // The league is read first, since the search below needs its rows together with their teams.
    await(firstTeam().cleague->get());
    const auto& rows = me().team->league->teams;
    // A new club plays a local league against the computer, whose clubs have negative ids.
    const auto computer =
        std::ranges::find_if(rows, [](const auto& row) { return row->team && row->teamId.starts_with('-'); });
    // Stops the test if the league has no computer club, as the iterator is dereferenced next.
    ASSERT_NE(computer, rows.end());
    VCTeam::first(cmain()).showTeam((*computer)->team);
    tapNamed("invite");
    tapNamed("accept");
    advance(1000);
    EXPECT_TRUE(shows(cmain().gxlang->t("lib.error.guild.unknownPlayer")));
    EXPECT_TRUE(me().guild);
}

// The dialog of a member's club offers to edit him in the guild. Kicked here, or on another device of the player, as
// the club is read again or as the kick here is refused, his club is shown out of the guild: the invitation is
// offered, and no guild is named under his club, nor is he offered to be edited again.
TEST_F(GuildJourney, AMemberKickedFromTheGuildIsShownOutOfItInHisClubsDialog)
{
    start();
    expectError("http: error");
    grant({.money = 50000});
    ASSERT_TRUE(await(cmain().cguilds->create({.name = "Eagles", .country = "FR"})).resolved());
    test::TestClient otherDevice(server.url(), {{"c", me().c}});
    enum class Kicked { here, there, atOnce };
    // Each round brings a new guest into the same guild and ends with him kicked, so the next
    // round starts with the founder alone again.
    for (const Kicked kicked : {Kicked::here, Kicked::there, Kicked::atOnce}) {
        const bool there = kicked != Kicked::here;
        SCOPED_TRACE(kicked == Kicked::here    ? "kicked here"
                     : kicked == Kicked::there ? "kicked on the other device"
                                               : "kicked there as he is kicked here");
        test::TestClient guest(server.url());
        guest.call("POST /guilds/join", {{"guildId", me().guild->guildId}});
        // The guest joined on the server only. Reading the club again makes him a known member
        // before his dialog opens, which the offer to edit him depends on.
        await(ccity().csync->resync());
        // The pointer is kept through the round: the team shown in the dialog is the object whose
        // guild must be gone at the end, not a fresh copy read later.
        const auto team = await(firstTeam().cserver->get(guest.id())).value();
        ASSERT_TRUE(team->guild);
        VCTeam::first(cmain()).showTeam(team);
        advance(1000);
        ASSERT_TRUE(find("editMember"));
        if (kicked == Kicked::there) {
            // The club read again shows it at once, with nothing tapped.
            otherDevice.call("POST /guilds/rights", {{"memberId", guest.id()}, {"rights", -1}});
            await(ccity().csync->resync());
        } else if (kicked == Kicked::atOnce) {
            // Kicked there as he is being kicked here, before the news comes: the kick here is refused.
            tapNamed("editMember");
            advance(500);
            tapNamed("kick");
            // Sent between the tap on "kick" and its confirmation. The confirmed kick then
            // concerns somebody who is no longer a member, and the server refuses it.
            otherDevice.call("POST /guilds/rights", {{"memberId", guest.id()}, {"rights", -1}});
            tapNamed("accept");
            advance(1500);
            EXPECT_TRUE(shows("Your club has changed"));
            tapNamed("accept");
        } else {
            tapNamed("editMember");
            advance(500);
            tapNamed("kick");
            tapNamed("accept");
        }
        advance(1500);
        screenshot(kicked == Kicked::atOnce ? "guild-kicked-twice-dialog"
                   : there                  ? "guild-kicked-there-dialog"
                                            : "guild-kicked-dialog");
        EXPECT_TRUE(find("invite"));
        EXPECT_FALSE(find("editMember"));
        EXPECT_FALSE(find("kick"));
        EXPECT_FALSE(team->guild);
        EXPECT_TRUE(shows(cmain().gxlang->t("lib.guilds.none")));
        // Closes the dialog so that the next round finds its buttons in the new guest's dialog and
        // not in this one.
        cmain().cui->hideAllDialogs();
        advance(1000);
    }
}

struct GuildMatchJourney : testing::Test, test::MatchDay {
    GuildMatchJourney() : MatchDay(Start()) {}
};

TEST_F(GuildMatchJourney, NothingIsPolledDuringAMatch)
{
    CGuilds& guilds = *cmain().cguilds;
    // Joins the first guild that the server offers, which gives the game a chat to poll. at(0)
    // throws if none is offered.
    await(guilds.find().then(this, [&](const CGuilds::Guilds& found) { return guilds.join(found.at(0)->guildId); }));
    VCTeam::first(cmain()).showAuctions();
    advance(1000);
    // Put in place after the joining, so that the record starts with what the game asks for by
    // itself.
    const auto http = std::make_shared<RecordingHttp>(cmain().cserver->http);
    cmain().cserver->http = http;
    // Waits until the game has shown its usual traffic. The result is not checked here; the two
    // assertions below see to it that the chat and the auctions are really being polled, without
    // which silence during the match would prove nothing.
    advanceUntil([&] { return std::ranges::count(http->sent, "GET /polling") > 0 && http->sent.size() > 3; }, 65000);
    ASSERT_TRUE(guilds.guildChat->isPolling());
    ASSERT_TRUE(std::ranges::any_of(http->sent, [](const std::string& line) { return line.ends_with("auctions"); }))
        << testing::PrintToString(http->sent);

    // A match long enough to be still under way after the 130 seconds below, which the assertion
    // on the promise confirms.
    arrange(600);
    const Promise<> played = kickOff();
    // Drops the requests of the kick-off itself, which are allowed.
    http->sent.clear();
    // Twice the 65 seconds within which a poll is expected outside a match, so one that had not
    // been stopped would appear in the record.
    advance(130000);
    ASSERT_FALSE(played.completed());
    // Comparing the whole list, and not just its size, makes a failure print the requests that
    // went out.
    EXPECT_EQ(http->sent, std::vector<std::string>());
    EXPECT_FALSE(guilds.guildChat->isPolling());
    EXPECT_FALSE(cmain().polling->isPolling());

    tapNamed("finish");
    tapNamed("accept");
    ASSERT_TRUE(advanceUntil([&] { return played.completed(); }, 10000));
    // Emptied again once the match is over, so the poll awaited next is one sent after the final
    // whistle.
    http->sent.clear();
    EXPECT_TRUE(advanceUntil([&] { return std::ranges::count(http->sent, "GET /polling") > 0; }, 65000));
    EXPECT_TRUE(guilds.guildChat->isPolling());
}

} // namespace
} // namespace fc::game
