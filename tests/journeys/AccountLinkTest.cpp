/*
 * Plays whole sessions against a test server to check how a club is linked to the device's games
 * service and to a social network. Two tests unlink the device, so that the next launch makes a
 * second club while the same player stays signed in, and then follow the choice between the clubs.
 * Others break the host at successive starts, or open the social sign-in in several languages.
 * `me()` stands for whichever club is loaded, so ids needed after a change of club are copied
 * beforehand.
 */
#include "foundation/localization/Lang.h"
#include "game/controller/CUI.h"
#include "game/controller/city/CCity.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTeam.h"
#include "game/model/team/Strategy.h"
#include "game/model/team/Team.h"
#include "minigames/authentificator/MiniGameAuthentificator.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/server/MiniGameServer.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"
#include "platform/extensions/standins/StandIns.h"
#include "server/model/Squad.h"
#include "support/game/Journey.h"
#include "support/http/FaultyNetwork.h"

#include <gtest/gtest.h>

namespace fc::test {

struct AccountLinkJourney : testing::Test, Journey {};

TEST_F(AccountLinkJourney, APlayerThatAnotherClubHoldsOffersTheChoiceAndOnlyLoadingChangesClub)
{
    start();
    const std::string firstClub = me().memberId;
    const std::string player = me().playstoreId;
    ASSERT_NE(player, "") << "the first boot links the games service unseen";

    // The device forgets its club, while the same player stays signed in.
    ASSERT_TRUE(await(game().server->authentificator->unlinkDevice()).resolved());
    game().member->reset();
    launch();
    // The element named "overwrite" belongs to the choice between the two clubs, so finding it
    // means that the conflict has been noticed and put to the player.
    ASSERT_TRUE(advanceUntil([&] { return find("overwrite") != nullptr; }, 20000)) << log;
    const std::string secondClub = me().memberId;
    const std::string secondCode = me().c;
    ASSERT_NE(secondClub, firstClub) << "the reply about the conflict was read as the member's record";
    advance(1000);
    screenshot("account-conflict");
    // Both choices show their club's points, and a new club has those of its squad.
    for (const std::string& text : shownTexts())
        EXPECT_FALSE(text.ends_with("\n0pts") || text.ends_with(" 0pts")) << text;

    // The line is announced before the key that causes it. Key 27 is Escape: it leaves the choice
    // unmade, and the game goes on with the second club, which stays unlinked.
    expectError("onReady: failed");
    pressKey(27);
    ASSERT_TRUE(awaitReady());
    EXPECT_EQ(me().memberId, secondClub);
    EXPECT_EQ(me().c, secondCode);
    EXPECT_EQ(me().playstoreId, "");

    // Asking for the link again brings the same choice back, this time to be answered with "load".
    game().server->authentificator->linkGamecenter(true);
    tapNamed("load");
    // Loading reboots the game, so the test waits for the second boot before it waits for
    // readiness, which the game still running has already reached.
    ASSERT_TRUE(advanceUntil([&] { return bootCount() == 2; }) && awaitReady());
    EXPECT_EQ(me().memberId, firstClub);
    EXPECT_EQ(me().playstoreId, player);
    // `me()` is the first club again by now, hence the copy taken of the second club's `c`.
    // Neither may appear in the log.
    EXPECT_FALSE(logged(me().c) || logged(secondCode));
}

TEST_F(AccountLinkJourney, TacticsJustChangedInOneClubNeverReachTheClubThatIsLoadedInstead)
{
    start();
    const std::string firstClub = me().memberId;
    ASSERT_TRUE(await(game().server->authentificator->unlinkDevice()).resolved());
    game().member->reset();
    launch();
    ASSERT_TRUE(advanceUntil([&] { return find("overwrite") != nullptr; }, 20000)) << log;
    expectError("onReady: failed");
    pressKey(27);
    ASSERT_TRUE(awaitReady());
    const std::string secondClub = me().memberId;
    // Reads the value that the server stores, not the one that the game shows, so that a change
    // still waiting in the game is not mistaken for a saved one.
    const auto passSpeed = [&](const std::string& club) {
        double stored = 0;
        server.editMember(club, [&](server::World& world, server::Member& member) {
            stored = world.get<server::Squad>(member.id).team->strategy->passSpeed;
        });
        return stored;
    };
    const double firstClubs = passSpeed(firstClub);

    // Changed a moment before the player loads the other club, so that it still waits to be sent.
    const double changed = firstClubs == 0.9 ? 0.1 : 0.9;
    firstTeam().cstrategy->edit(game::CStrategy::Slider::passSpeed, changed);
    game().server->authentificator->linkGamecenter(true);
    tapNamed("load");
    ASSERT_TRUE(advanceUntil([&] { return bootCount() == 2; }) && awaitReady());
    ASSERT_EQ(me().memberId, firstClub);
    // Leaves time for a late save to go out, since the checks below would pass too early if it
    // were still waiting.
    advance(5000);
    EXPECT_EQ(passSpeed(firstClub), firstClubs) << "the other club's tactics were saved into this one";
    EXPECT_EQ(me().team->strategy->passSpeed, firstClubs);
    EXPECT_EQ(passSpeed(secondClub), changed) << "the change stands in the club where it was made";
}

TEST_F(AccountLinkJourney, AGamesServiceThatTheHostFailsAtStartLinksHimAtALaterStart)
{
    // Each start, one part of the host fails: the proof of the player, then the link itself. Neither is his refusal.
    FaultyNetwork network{server.url(), 1, 1, clock, 0};
    // Turns off the faults that the network makes by itself, so that just the paths broken by name
    // fail.
    network.enable(false);
    network.breakPath("/identity/token");
    start({.host = network.url()});
    EXPECT_TRUE(game().external.gamecenter()->isConnected()) << "the host's failure was taken for the player's refusal";
    EXPECT_EQ(me().playstoreId, "");

    // The first failure is mended before the next is made, so that this start gets past the proof
    // of the player and fails at the link.
    network.breakPath("/identity/token", false);
    network.breakPath("/rest/linkService");
    for (const char* line : {"IOErrorEvent", "http: error", "onReady: failed"})
        expectError(line);
    restart();
    EXPECT_TRUE(game().external.gamecenter()->isConnected()) << "a failed link was taken for the player's refusal";
    EXPECT_EQ(me().playstoreId, "");

    network.breakPath("/rest/linkService", false);
    restart();
    EXPECT_TRUE(game().external.gamecenter()->isConnected());
    EXPECT_NE(me().playstoreId, "");
    // The stored id has to be that of the player signed in on the device, which the check for a
    // non-empty one does not tell.
    EXPECT_EQ(me().playstoreId, device().games.playerId());
}

// The social network's sheets are the device's, which speaks the player's language as the game does.
TEST_F(AccountLinkJourney, TheSocialNetworksSignInSheetSpeaksThePlayersLanguage)
{
    for (const char* language : {"de", "fa"}) {
        start({.language = language});
        device().social.loginOutcome = extensions::Outcome::natural;
        device().social.account = {"ann", "Ann", "secret"};
        cmain().cui->showOptions();
        advance(500);
        tapNamed("link.facebook");
        advance(500);
        screenshot(std::string("social-sign-in-") + language);
        // The expected texts come from the language that the running game has loaded, so the same
        // checks serve both languages. The English caption is then ruled out by its literal text.
        const Lang& lang = *cmain().lang;
        EXPECT_TRUE(shows(lang.t("lib.fb.sheet.title"))) << language;
        EXPECT_TRUE(shows(lang.t("lib.fb.sheet.loginButton"))) << language;
        EXPECT_TRUE(shows(lang.t("lib.general.cancel"))) << language;
        EXPECT_FALSE(shows("Log in")) << language;
        pressKey(27);
        advance(500);
    }
}

} // namespace fc::test
