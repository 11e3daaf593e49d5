/*
 * Opens the guild, inbox and social dialogs in a running game, works their controls by name and
 * takes screenshots, once for each of three languages. Guild and message tests first found a guild
 * with a second member or applicant, whose client also shows what reached the server. A guild
 * dialog hands back a pending result that completes when the player submits or closes it, so the
 * tests keep that result, tap, and only then await it.
 */
#include "minigames/MiniGameUI.h"
#include "minigames/guilds/MiniGameGuilds.h"
#include "minigames/messages/MiniGameMessages.h"
#include "minigames/social/MiniGameFacebook.h"
#include "minigames/view/social/VMiniGameFacebookFriendsDialog.h"
#include "minigames/view/social/VMiniGameFacebookRankingItemRenderer.h"
#include "minigames/view/social/VMiniGameFacebookRequestsDialog.h"
#include "minigames/view/social/VMiniGameFacebookShareDialog.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "support/game/Journey.h"
#include "support/server/TestClient.h"
#include "ui/controls/Select.h"
#include "ui/lists/InfiniteContainerItem.h"
#include "ui/text/Input.h"

#include <gtest/gtest.h>

// The framework's dialogs, in the game's theme and against the real server.
namespace fc::test {
namespace {

using namespace minigames;

// The parameter is the language the game starts in, and it also ends the name of each screenshot,
// as in "inbox-de", so that runs do not overwrite each other's pictures.
struct CommunityDialogs : testing::TestWithParam<const char*>, Journey {
    TestClient bob{server.url()};

    MiniGameGuilds& guilds() { return *game().guilds; }
    void look(const std::string& name)
    {
        advance(1000);
        screenshot(name + '-' + GetParam());
    }
    void fill(const char* name, const std::string& text) { get<ui::Input>(name).setText(text); }
    // Starts the game and makes its player the founder of a guild. Bob then either waits as an
    // applicant or is a member at once, depending on onRequest.
    void found(bool onRequest)
    {
        start({.language = GetParam()});
        grant({.money = 20000});
        await(
            guilds().create({.name = "The Reds", .country = "FR", .requiresRequest = onRequest, .requiresPoints = 5}));
        bob.call(onRequest ? "POST /guilds/request" : "POST /guilds/join", {{"guildId", me().guild->guildId}});
    }
};

INSTANTIATE_TEST_SUITE_P(In, CommunityDialogs, testing::Values("en", "de", "fa"));

TEST_P(CommunityDialogs, TheGuildFormChecksItsFieldsAndKeepsWhatIsUnchanged)
{
    found(false);
    const auto edited = guilds().showEdit();
    look("guild-form");
    // Too short, too short once its spaces are trimmed, broken over two lines, made of nothing but
    // zero-width spaces, and holding a character that reverses the text direction. The form must
    // stay open after each, so its result stays pending.
    for (const char* refused : {"abc", " ab ", "Re\nds", "\u200B\u200B\u200B\u200B", "The\u202EReds"}) {
        fill("guildName", refused);
        tapNamed("submit");
        advance(1000);
        EXPECT_FALSE(edited.completed()) << refused;
    }
    EXPECT_EQ(me().guild->name, "The Reds");
    // Four characters but seven bytes in UTF-8. It passes where the three letters of "abc" did
    // not.
    fill("guildName", "Ünïé");
    tapNamed("submit");
    EXPECT_TRUE(await(edited).resolved());
    EXPECT_EQ(me().guild->name, "Ünïé");
    // Only the name was filled in, so the 5 points set at the founding must survive the submit.
    EXPECT_EQ(me().guild->requiresPoints, 5);

    advance(1000);
    const auto closed = guilds().showEdit();
    advance(1000);
    get<ui::Select>("recruiting").setValue("invitation");
    // Dispatched by hand after setting the value, so that the form's listeners hear of the choice
    // before the points field is looked for.
    get<ui::Select>("recruiting").signalChanged.dispatch();
    EXPECT_FALSE(find("points"));
    tapNamed("close");
    // Closing the form rejects its result with this reason, which lets a caller tell it from a
    // submit.
    EXPECT_EQ(await(closed).reason().message, "cancelled");
}

TEST_P(CommunityDialogs, AnApplicantIsAcceptedAndKicked)
{
    found(true);
    int profiles = 0;
    // The callback counts the profiles opened. It must stay at 0, as accepting an applicant must
    // not also count as a tap on his row.
    const auto list = guilds().showRequestsList(me().guild, {this, [&](const GuildMemberPtr&) { ++profiles; }});
    look("guild-requests");
    tapNamed("acceptRequest");
    // The first tap only asks; this one confirms. Kicking a member below is confirmed in the same
    // way.
    tapNamed("accept");
    advance(1500);
    EXPECT_FALSE(find("acceptRequest"));
    EXPECT_EQ(profiles, 0);
    // Accepting the last applicant empties the list but does not end the dialog, which has to be
    // closed before its result can be awaited.
    EXPECT_FALSE(list.completed());
    tapNamed("close");
    await(list);

    // The guild is loaded again to obtain Bob as a member, since he was only an applicant when it
    // was founded.
    const auto member = await(guilds().load(me().guild->guildId, me().guild)).value()->getMember(bob.id());
    ASSERT_TRUE(member);
    auto flow = guilds().showMemberEdit(member);
    look("guild-member");
    tapNamed("close");
    EXPECT_EQ(await(flow).reason().message, "cancelled");
    // The first flow ended as cancelled, so a new one is needed for the kick.
    flow = guilds().showMemberEdit(member);
    tapNamed("kick");
    tapNamed("accept");
    EXPECT_TRUE(await(flow).resolved());
    EXPECT_EQ(me().guild->members.size(), 1u);
}

TEST_P(CommunityDialogs, AMessageIsReadAndAnswered)
{
    found(false);
    for (const char* title : {"Transfer news", "Derby day"})
        bob.call("PUT /messages",
                 {{"memberIds", "guild"}, {"title", title}, {"message", "Kick-off at eight.\nBe there!"}});
    game().messages->showInbox();
    look("inbox");
    tap(*get<ui::InfiniteContainerItem<InboxMessagePtr>>().children().front());
    look("inbox-message");
    EXPECT_TRUE(shows("Be there!"));
    // Two messages arrived and one was opened, so exactly one is still new.
    EXPECT_EQ(std::ranges::count(me().inbox->messages, true, &MiniGameInboxMessage::isNew), 1);

    tapNamed("reply");
    look("inbox-write");
    fill("text", "On my way");
    tapNamed("recipient.guild");
    tapNamed("recipient");
    look("inbox-suggestions");
    EXPECT_TRUE(shows("The Reds ("));
    tap(Point{640, 60});
    get<ui::Button>("send").click();
    advance(1500);
    // Read back through Bob's client, which proves delivery. Taking the last entry relies on the
    // server listing the newest message at the end.
    const Value answer = bob.call("GET /messages")["messages"].list().back();
    EXPECT_EQ(answer["data"]["message"], "On my way");
    EXPECT_EQ(answer["to"].size(), 1u);
}

TEST_P(CommunityDialogs, TheSocialDialogsShowInTheGamesTheme)
{
    start({.language = GetParam()});
    MiniGameTheme& theme = game().theme();
    // Shows one dialog, checks a text in it and waits until it is hidden, so that the next picture
    // holds no trace of it.
    const auto show = [&](const std::shared_ptr<VMiniGameDialog>& dialog, const char* name, const char* text) {
        game().ui->showDialog(dialog, true);
        look(name);
        EXPECT_TRUE(shows(text)) << name;
        await(game().ui->hideDialog(*dialog, true));
    };
    std::vector<FriendPtr> friends;
    for (const char* name : {"Zed Quill", "Ann Moss", "Maximilian von Brandenburg", "Bo"})
        friends.push_back(std::make_shared<multiplatform::FacebookFriend>(Record{{"name", name}}));
    const auto picker = theme.createFacebookFriendsDialog();
    picker->setup({.items = friends});
    show(picker, "social-friends", "Ann Moss");

    const auto tiles = std::make_shared<ui::Container>();
    // One tall and one wide tile, to lay the same item out both ways. The wide one starts at 200,
    // clear of the 140 taken by the tall one.
    for (const auto& [w, h] : {std::pair(140.0, 180.0), std::pair(260.0, 110.0)}) {
        const auto tile = tiles->addChild(theme.createFacebookRankingItemRenderer());
        tile->setX(w < h ? 0 : 200);
        tile->resize(w, h);
        tile->setData(std::make_shared<FacebookRankingItem>(FacebookRankingItem{friends[0], 120, 3}));
    }
    // The text joins the item's rank, 3, to the name of the first friend.
    show(theme.createDialogWithView("facebook", "Ranking", tiles), "social-ranking", "3. Zed");

    const auto share = theme.createFacebookShareDialog();
    share->title->setText("Champions!");
    share->message->setText("Tell your friends about the cup.");
    share->addImageTexture(theme.paymentItemTextures.front());
    show(share, "social-share", "about the cup");

    // This game defines no requests, so it has no texts for them.
    game().lang->change("en", Record{{"fb.requests.send_life", "{name} sent you a life"},
                                     {"lib.fb.requests.title", "From your friends"},
                                     {"lib.fb.requests.accept", "Accept"},
                                     {"lib.general.selectAll", "Select all"}});
    // Created after the change of texts and kept to the end, because that change puts the game
    // into English whatever language the run began in.
    const auto requests = theme.createFacebookRequestsDialog();
    requests->setup({.requests = {{"1", "send_life", {{"", "Zed"}}}, {"2", "send_life", {{"", "Ann"}}, false}}});
    // The "{name}" in the text is filled with the sender, so "Zed" gives this sentence.
    show(requests, "social-requests", "Zed sent you a life");
}

} // namespace
} // namespace fc::test
