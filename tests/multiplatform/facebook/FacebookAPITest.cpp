#include "multiplatform/facebook/FacebookAPI.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ServicesFixture.h"
#include "multiplatform/facebook/FacebookFriend.h"
#include "multiplatform/twitter/TwitterAPI.h"

namespace fc::test {

namespace {

struct FacebookTest : ServicesFixture {
    FacebookTest()
    {
        host.on("/graph/v3.0/me", [](const TestHttpServer::Request& request) {
            // std::size counts the terminating null of "token-of", which makes 9 and so covers the
            // hyphen too: "token-of-ann" becomes "ann".
            return json(Record{{"id", request.fields["access_token"].text().substr(std::size("token-of"))}});
        });
        standIns().social.loginOutcome = Outcome::succeed;
        standIns().social.account = {"ann", "Ann", "secret"};
    }

    FacebookAPI& facebook() const { return *external->facebook(); }
    void serveGraph(const std::string& path, const char* reply) { host.serve("/graph/v3.0" + path, reply); }
};

TEST_F(FacebookTest, LoggingInAsksOnceAndLoggingOutForgetsTheUser)
{
    // The natural outcome shows the login dialog, whose buttons the test presses; the
    // constructor's succeed answers without it.
    standIns().social.loginOutcome = Outcome::natural;
    const auto refused = facebook().login();
    choose("Cancel");
    EXPECT_EQ(outcome(refused), "cancelled");
    const auto accepted = facebook().login();
    choose("Log in");
    EXPECT_EQ(result(accepted).token, "token-of-ann");
    reboot();
    // Resolves without a button being pressed, since the session outlived the reboot.
    EXPECT_EQ(result(facebook().login(true)).id, "ann");

    facebook().logout();
    EXPECT_EQ(outcome(facebook().graph("/me")), "session_expired");
    EXPECT_FALSE(result(facebook().hasPermissions("email")));
    standIns().social.loginOutcome = Outcome::succeed;
    standIns().social.account = {"bob", "Bob", "secret"};
    EXPECT_EQ(result(facebook().login()).id, "bob");
}

TEST_F(FacebookTest, AnUnreadableProfileEndsTheSessionWithoutLoggingItsToken)
{
    // Nothing is expected to listen on this port, so the extension's login succeeds but the
    // profile request fails. The extension must then be logged out as well.
    facebook().graphUrl = "http://127.0.0.1:1";
    EXPECT_EQ(outcome(facebook().login()), "ioError");
    EXPECT_FALSE(standIns().social.isAuthenticated());
    EXPECT_EQ(logged("token-of-ann"), 0);
}

TEST_F(FacebookTest, ASessionExpiresFiveMinutesEarly)
{
    result(facebook().login());
    // The session lasts one day and is treated as over when 300000 ms remain: with 300001 ms left
    // it is valid, one millisecond later it is not.
    jump(TimeUtils::DAY - 300001);
    EXPECT_TRUE(facebook().isSessionValid());
    jump(1);
    EXPECT_EQ(outcome(facebook().request("Join me", "", "1")), "facebook.sessionExpired");
}

TEST_F(FacebookTest, FriendsAreListedOnlyWhenSwitchedOn)
{
    EXPECT_EQ(result(facebook().getFriends()).size(), 0);
    facebook().withFriends = true;
    result(facebook().login());
    serveGraph("/me/friends", R"({"data": [{"id": "1", "name": "Ada King Lovelace"}]})");
    serveGraph("/me/invitable_friends", R"({"data": [{"id": "2", "picture": {"data": {"url": "http://p"}}}]})");

    const Value friends = result(facebook().getFriends());
    EXPECT_EQ(FacebookFriend(friends.at(0)).firstName(), "Ada");
    EXPECT_TRUE(FacebookFriend(friends.at(0)).isAppUser);
    EXPECT_EQ(FacebookFriend(friends.at(1)).picture, "http://p");
    EXPECT_FALSE(FacebookFriend(friends.at(1)).isAppUser);
    // With true the list is limited to those who already use the app, which leaves Ada.
    EXPECT_EQ(result(facebook().getFriends(true)).size(), 1);
}

TEST_F(FacebookTest, RequestsGoToAtMostFiftyAndDuplicatesAreDeleted)
{
    result(facebook().login());
    standIns().social.dialogOutcome = Outcome::succeed;
    std::string ids = "0";
    // Builds the 120 ids 0 to 119, well above the limit of 50 recipients.
    for (int id = 1; id < 120; ++id)
        ids += "," + std::to_string(id);
    EXPECT_EQ(result(facebook().request("Join me", "", ids))["to"].size(), 50);

    // r1 and r2 have the same sender and data, so r2 is deleted on the server and r3 moves up to
    // index 1. r3 has no sender and must still be kept.
    serveGraph("/me/apprequests", R"({"data": [{"id": "r1", "data": "gift", "from": {"id": "1"}},
        {"id": "r2", "data": "gift", "from": {"id": "1"}}, {"id": "r3", "data": "gift"}]})");
    EXPECT_EQ(result(facebook().getRequests()).at(1)["id"], "r3");
    EXPECT_EQ(host.requests("/graph/v3.0/r2").at(0).fields["method"], "delete");
}

TEST_F(FacebookTest, AStoryNeedsThePermissionAndStopsAfterAServerError)
{
    const FacebookAPI::Story story{.action = "win", .object = "match"};
    result(facebook().login());
    facebook().requestPublishActionsOnShare = true;
    EXPECT_EQ(outcome(facebook().openGraph(story)), "facebook.openGraphDisabled");
    standIns().social.permissionsOutcome = standIns().social.dialogOutcome = Outcome::succeed;
    // Sharing is what asks for the publish permission here, because requestPublishActionsOnShare
    // is set; stories work from then on.
    result(facebook().share({.title = "Champions"}));

    // A story takes two calls: the object is created first, then the action is posted.
    serveGraph("/me/objects/footballclub:match", R"({"id": "o1"})");
    serveGraph("/me/footballclub:win", R"({"id": "a1"})");
    EXPECT_EQ(result(facebook().openGraph(story))["id"], "a1");
    // The first story after this fails with the server's error, and the next is refused as
    // disabled.
    serveGraph("/me/objects/footballclub:match", R"({"error": "broken"})");
    EXPECT_EQ(outcome(facebook().openGraph(story)), "request.failed");
    EXPECT_EQ(outcome(facebook().openGraph(story)), "facebook.openGraphDisabled");
}

TEST_F(FacebookTest, PicturesComeOnlyFromTheWebAndAreCachedInsideTheirFolder)
{
    const Files::Path png = Files::bundle("face.png");
    savePng(Bitmap(50, 50), png);
    host.serve("/face", Files::read(png));
    // The file exists and is a valid picture, so the refusal can only come from its scheme.
    EXPECT_EQ(outcome(facebook().loadPicture("1", "file://" + png.string(), 64)), "facebook.pictureFailed");

    // The address carries slashes and parent folders in its query, which must not shape the path
    // of the cached file.
    const std::string address = host.url() + "face?x=/../../../../escaped";
    const auto cancelled = facebook().loadPicture("1", address, 64);
    facebook().cancelPicture("1", address);
    EXPECT_EQ(outcome(cancelled), "facebook.pictureFailed");
    EXPECT_EQ(result(facebook().loadPicture("1", address, 64))->width, 50);

    host.stop();
    reboot();
    // With the host stopped, the picture can only come from the cache, although it was loaded for
    // another size.
    EXPECT_EQ(result(facebook().loadPicture("1", address, 128))->width, 50);
    // An entry that is a plain file shows that the slashes of the address made no subfolder.
    EXPECT_TRUE(std::filesystem::directory_iterator(Files::storage("facebook"))->is_regular_file());
}

TEST_F(FacebookTest, ATweetOpensItsPageWithEncodedValues)
{
    external->twitter()->tweet("We won #1", "http://a/b");
    EXPECT_EQ(window.openedUrls.at(0), host.url() + "intent/tweet?text=We%20won%20%231&url=http%3A%2F%2Fa%2Fb");
}

} // namespace

} // namespace fc::test
