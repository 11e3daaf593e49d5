#include "multiplatform/gamecenter/GameCenterAPI.h"
#include "multiplatform/ServicesFixture.h"

namespace fc::test {

namespace {

struct GameCenterTest : ServicesFixture {
    GameCenterAPI& games() const { return *external->gamecenter(); }
};

TEST_F(GameCenterTest, TheSamePlayerSignsInUnaskedEvenWithTheHostDown)
{
    const GameCenterPlayer player = result(games().login());
    EXPECT_EQ(player.idName, "playstoreId");
    EXPECT_EQ(player.token, "token-of-" + player.gameCenterId);

    host.stop();
    restart();
    // The player is recognized from the device alone, so no host is needed for the second sign-in.
    EXPECT_EQ(result(games().login()).gameCenterId, player.gameCenterId);
    EXPECT_TRUE(games().isConnected());
}

TEST_F(GameCenterTest, AnAbortedSignInIsRememberedUntilOneIsForced)
{
    standIns().games.signInOutcome = Outcome::silent;
    const auto slow = games().login();
    // One millisecond short of the alert's 30000 ms; the waiting inside choose then carries the
    // clock past it, and the button appears.
    jump(29999);
    EXPECT_EQ(find("alert"), nullptr);
    choose("Abort");
    EXPECT_EQ(outcome(slow), "cancelled");

    restart();
    EXPECT_EQ(outcome(games().login()), "gamecenter.rejected");
    EXPECT_EQ(outcome(games().submitScore("ranking", 1)), "gamecenter.notConnected");
    // Forcing a sign-in lifts the remembered refusal for later starts too, until a logout sets it
    // again.
    result(games().login(true));
    restart();
    EXPECT_EQ(outcome(games().login()), "resolved");
    EXPECT_EQ(outcome(games().logout()), "resolved");
    EXPECT_EQ(outcome(games().login()), "gamecenter.rejected");
}

TEST_F(GameCenterTest, AnAnswerRemovesTheAbortAlert)
{
    standIns().games.signInOutcome = Outcome::silent;
    const auto slow = games().login();
    jump(30000);
    EXPECT_TRUE(shows("Sign-in is abnormally long."));
    // Signing out is the late answer to the waiting request, and it must take the alert away with
    // it.
    standIns().games.signOut();
    EXPECT_EQ(outcome(slow), "cancelled");
    EXPECT_EQ(find("alert"), nullptr);
}

TEST_F(GameCenterTest, UnlocksWaitForEachOtherButScoresDoNotWaitForThem)
{
    result(games().login());
    EXPECT_EQ(outcome(games().unlockAchievement("stadium.99")), "gamecenter.achievementUnknown");
    // This report never gets an answer, so the next unlock stays queued behind it although its own
    // would succeed. The score has no part in that queue.
    standIns().games.reportOutcome = Outcome::silent;
    EXPECT_EQ(outcome(games().unlockAchievement("stadium.5")), "pending");
    standIns().games.reportOutcome = Outcome::natural;
    EXPECT_EQ(outcome(games().unlockAchievement("stadium.10")), "pending");
    EXPECT_EQ(outcome(games().submitScore("ranking", 7)), "resolved");
}

TEST_F(GameCenterTest, AchievementsAndTheBestScoreShowAfterARestart)
{
    result(games().login());
    games().unlockAchievement("stadium.5");
    // The fraction is cut off for display, and the lower score sent afterwards does not replace
    // the best one.
    games().submitScore("ranking", 1250.9);
    games().submitScore("ranking", 900);
    advance(400);
    EXPECT_TRUE(shows("Achievement unlocked"));
    screenshot("achievement-banner");

    restart();
    result(games().login());
    const auto closed = games().showAchievements();
    advance(400);
    EXPECT_TRUE(shows("Stadium level 5: <b>unlocked</b><br>Stadium level 10: locked"));
    screenshot("achievements");
    choose("Close");
    EXPECT_EQ(outcome(closed), "resolved");
    games().showLeaderboard("ranking");
    EXPECT_TRUE(shows("<b>1250</b>"));
    EXPECT_EQ(outcome(games().showLeaderboard("other")), "gamecenter.leaderboardUnknown");
}

} // namespace

} // namespace fc::test
