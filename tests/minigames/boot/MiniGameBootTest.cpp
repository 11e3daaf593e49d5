/*
 * Starts a scripted game again and again and checks what the boot shows, logs, stores and sends. A
 * test first arranges the server, the configuration, the account or the device, because the boot
 * reads them on its way, and only then starts the game. Where the start should go through, boot()
 * is used; where it should stop at an alert, launchUntil() advances time until the alert's text is
 * shown. bootCount() then tells a game that carried on from one that started anew.
 */
#include "minigames/boot/MiniGameBoot.h"

#include "foundation/utils/TimeUtils.h"
#include "minigames/assets/MiniGameAssets.h"
#include "minigames/view/misc/VMiniGameSplashScreen.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/ads/AdsAPI.h"
#include "multiplatform/videos/VideosAPI.h"
#include "platform/extensions/standins/StandIns.h"
#include "platform/runtime/Json.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

namespace fc::minigames {
namespace {

using NetworkType = extensions::MobileServices::NetworkType;

struct BootTest : testing::Test, test::ScriptedGame {
    void launchUntil(std::string_view text)
    {
        // A fatal assertion leaves only this helper, so after a failure here the calling test
        // still runs on; the text and the log are printed to explain what follows.
        launch();
        ASSERT_TRUE(advanceUntil([&] { return shows(text); }, 10000)) << text << '\n' << log;
    }

    // The mask's horizontal scale is the progress itself, 0 for an empty bar and 1 for a full one.
    // The splash screen must be present, so a caller that may outlive it looks for it with find
    // first.
    double bar() { return get<VMiniGameSplashScreen>().loadingMask->scaleX(); }

    // Nests the number as builds, then kind, then playstore; the tests pass "required" or
    // "recommended" as the kind.
    void setBuilds(const char* kind, double build)
    {
        setConfig(Record{{"builds", Record{{kind, Record{{"playstore", build}}}}}});
    }
};

TEST_F(BootTest, AColdStartShowsTheVersionAndAFillingBar)
{
    // The loading after the login sees the bar with every stage but its own done.
    std::optional<double> afterLogin;
    // Set before the launch so that the callback is in place when the login completes; it reads
    // the bar at that very moment.
    whenConnected = [&](MiniGame&) { afterLogin = bar(); };
    launch();
    loop.turn();
    EXPECT_TRUE(shows("Version: 0.7"));

    // The bar is sampled after every turn of the loop, as long as the splash screen exists. The
    // limit on the samples ends the test if the game never becomes ready.
    std::vector<double> seen{bar()};
    while (!isReady() && seen.size() < 1000000) {
        loop.turn();
        if (find<VMiniGameSplashScreen>())
            seen.push_back(bar());
        // The clock moves only when the loop has nothing left to do, and by the smallest step, so
        // that a stage of the bar is not jumped over.
        if (!loop.busy())
            clock.setRunTime(clock.runTime() + 1);
    }
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_EQ(seen.front(), 0);
    // The configuration takes a fifth, the interface and the game's assets half, the login a fifth and the loading
    // after it the last tenth. The assets are on the device, so the login's reply always comes after them.
    EXPECT_TRUE(std::ranges::any_of(seen, [](double seen) { return std::abs(seen - 0.7) < 1e-9; }));
    ASSERT_TRUE(afterLogin);
    EXPECT_NEAR(*afterLogin, 0.9, 1e-9);
    EXPECT_NEAR(seen.back(), 1, 1e-9);

    ASSERT_TRUE(awaitReady());
    EXPECT_TRUE(logged("ready: ABSTRACT, override me!"));
    EXPECT_EQ(game().lang->t("hello"), "Hello");
}

TEST_F(BootTest, ARestartIsTheSameMemberAndTheCodeIsNowhereInClear)
{
    boot();
    // Nothing is stored before the first start, so its login carries no code. The second one must
    // send the code and the same device id, which proves that both were kept in between.
    EXPECT_FALSE(sent("/connect")[0].has("c"));
    boot();
    const Record login = sent("/connect")[1];
    EXPECT_EQ(login["c"], loginCode);
    EXPECT_EQ(login["memberId"], "7");
    EXPECT_EQ(login["version"], "0.7");
    EXPECT_EQ(login["deviceId"], sent("/connect")[0]["deviceId"]);

    // Saving and quitting come first so that the search below covers the files as a finished game
    // leaves them.
    await(game().save());
    quit();
    for (const std::string& secret : {std::string(loginCode), login["deviceId"].text(), std::string("session-2")}) {
        EXPECT_FALSE(logged(secret));
        // Directories are accepted before the read is reached; only files are opened and searched
        // for the plain text.
        for (const auto& file : std::filesystem::recursive_directory_iterator(Files::storageFolder()))
            EXPECT_TRUE(file.is_directory() || Files::read(file).find(secret) == std::string::npos) << file;
    }
}

TEST_F(BootTest, WithTheServerDownTheAlertRebootsUntilItIsBack)
{
    server.stop();
    launchUntil("Loading error");
    EXPECT_TRUE(shows("Error loading game"));
    EXPECT_TRUE(shows("request.failed"));
    advance(500);
    screenshot("boot-failed");

    server.start();
    // The button starts a second boot instead of resuming the first, hence the count of 2. An
    // unreachable server is an expected failure and leaves no error report, unlike the refusal in
    // the next test.
    tapNamed("Ok");
    ASSERT_TRUE(awaitReady());
    EXPECT_EQ(bootCount(), 2);
    EXPECT_TRUE(sent("/log/error").empty());
}

TEST_F(BootTest, AnUnexpectedFailureIsReportedWithoutTheCredentialsInIt)
{
    // The refusal carries the login code among its details, so a report that copied them as they
    // are would contain it.
    answer("/connect", {refusal("banned", Record{{"c", loginCode}})});
    launchUntil("Error: banned");
    ASSERT_EQ(sent("/log/error").size(), 1u);
    EXPECT_EQ(sent("/log/error")[0]["title"], "banned");
    EXPECT_EQ(sent("/log/error")[0]["error"].text().find(loginCode), std::string::npos);
}

TEST_F(BootTest, AFailureOfTheProgramIsReportedAsAnError)
{
    // The exception is thrown after a successful login, so the server can be reached to take the
    // report. Only the first line of the reported text is fixed; what follows the line break is
    // free.
    whenConnected = [](MiniGame&) { throw std::runtime_error("no pitch"); };
    launchUntil("Error: no pitch");
    ASSERT_EQ(sent("/log/error").size(), 1u);
    EXPECT_TRUE(sent("/log/error")[0]["error"].text().starts_with("Error: no pitch\n"))
        << sent("/log/error")[0]["error"];
}

TEST_F(BootTest, ABrokenConfigurationFailsTheBoot)
{
    // A lone opening brace is not valid JSON, so reading the bundled configuration has to fail.
    Files::write(Files::bundle("config/config.json"), "{");
    launchUntil("Error: load.configInitFailed");
    EXPECT_TRUE(shows("ID: null"));
}

TEST_F(BootTest, AGameThatNeedsNoNetworkStartsWithoutALogin)
{
    prepareGame = [](MiniGame& game) { game.options.networkRequired = false; };
    // The same outage that brings up the loading alert in a game that needs the network must let
    // this one start. The logged line shows that the login was tried and given up, not skipped.
    server.stop();
    boot();
    EXPECT_TRUE(logged("relogin: connection failed but network not required"));
}

TEST_F(BootTest, TheNetworkAlertReturnsUntilThereIsANetwork)
{
    prepareDevice = [](extensions::StandIns& device) {
        device.games.supported = false;
        device.mobileServices.setNetworkType(NetworkType::none);
    };
    launchUntil("Internet is required to continue.");
    EXPECT_NEAR(bar(), 0.2, 1e-9); // only the configuration is loaded
    tapNamed("Ok");
    // Without a network the button only brings the alert back within the same boot, so the count
    // stays at 1. Once there is wifi, the same button leads to a second boot that completes.
    advance(1000);
    EXPECT_TRUE(shows("Internet is required to continue."));
    EXPECT_EQ(bootCount(), 1);

    device().mobileServices.setNetworkType(NetworkType::wifi);
    tapNamed("Ok");
    EXPECT_TRUE(awaitReady());
    EXPECT_EQ(bootCount(), 2);
}

TEST_F(BootTest, ARequiredBuildStopsBeforeTheLogin)
{
    // The game is version 0.7, so a required 0.8 is newer and blocks it.
    setBuilds("required", 0.8);
    launchUntil("Update required to continue. (v0.7 / v0.8)");
    advance(500);
    screenshot("boot-update");
    tapNamed("Update");
    advance(2000);
    // The button opens one page and leaves the alert on the splash screen, so the player cannot
    // get past it; no login has been sent by then.
    EXPECT_EQ(window.openedUrls.size(), 1u);
    EXPECT_TRUE(find("splash") && shows("Update required"));
    EXPECT_TRUE(sent("/connect").empty());
}

TEST_F(BootTest, ARecommendedBuildOnlyPausesTheStart)
{
    // The same 0.8 against 0.7 as above, but under the other kind the alert's button lets the
    // start go on.
    setBuilds("recommended", 0.8);
    launchUntil("A new version is available");
    tapNamed("Ok");
    EXPECT_TRUE(awaitReady());
}

TEST_F(BootTest, ANewerConfigurationIsFetchedOnceAndCannotPinTheHost)
{
    // Version 2 listed for config.json makes the game ask for config_2.json. That file also names
    // another restUrl, yet both boots below must complete against the scripted server.
    server.serve("/config/versions_light.json", R"({"config": {"config.json": 2}})");
    server.serve("/config/config_2.json", R"({"restUrl": "http://127.0.0.1:1/rest", "videos": {"cooldown": 5}})");
    boot();
    boot();
    // Two boots and a single request: the second boot used the copy kept by the first.
    EXPECT_EQ(server.requests("/config/config_2.json").size(), 1u);

    prepareGame = [](MiniGame& game) { game.options.networkRequired = false; };
    // With the server stopped, the cooldown of 5 can come only from the stored copy.
    server.stop();
    boot();
    EXPECT_EQ(game().external.videos()->cooldown, 5);
}

TEST_F(BootTest, AVideoClosedEarlyCreditsAfterTheConfiguredTimeOrFourteenSeconds)
{
    // An absent value and a zero both give 14000 milliseconds, while 9000 is taken as it is.
    const std::vector<std::pair<Value, double>> cases{{Value(), 14000}, {0, 14000}, {9000, 9000}};
    for (const auto& [minDuration, creditTime] : cases) {
        SCOPED_TRACE(minDuration.toText());
        Record videos{{"cooldown", 5}};
        // The absent case leaves the key out altogether instead of storing an empty value under
        // it.
        if (!minDuration.isAbsent())
            videos.set("minDuration", minDuration);
        setConfig(Record{{"videos", videos}});
        boot();
        EXPECT_EQ(game().external.videos()->creditOnCloseMinTime, creditTime);
    }
}

TEST_F(BootTest, TheLoginCanOverrideTheConfiguration)
{
    setConfig(Record{{"shop", Record{{"a", 1}, {"b", 2}}}});
    // The login's configuration is a JSON text that is merged key by key: b becomes 3, while a
    // keeps its 1 although the override does not mention it.
    account.set("config", R"({"shop": {"b": 3}})");
    boot();
    EXPECT_EQ(game().config["shop"], Json::parse(R"({"a": 1, "b": 3})"));

    // A text that cannot be parsed is ignored without failing the login: b is the configured 2
    // again and the member is known.
    account.set("config", "{corrupt");
    boot();
    EXPECT_EQ(game().config["shop"]["b"], 2);
    EXPECT_EQ(me().pseudo, "guest_7");
}

TEST_F(BootTest, AdsAreGivenTheAccountsAgeAndNotItsDate)
{
    setConfig(Json::parse(R"({"ads": {"frequency": [{"days": 3, "minTime": 0}]}})"));
    prepareDevice = [](extensions::StandIns& device) { device.mediation.showOutcome = extensions::Outcome::succeed; };
    // The registration time arrives with the login, so each try needs a boot of its own. The
    // mediation is set to succeed, which leaves the frequency rule to decide the result.
    const auto showsAd = [this](double registrationTime) {
        account.set("registrationTime", registrationTime);
        boot();
        await(game().external.ads()->getAd());
        return await(game().external.ads()->showAd()).resolved();
    };
    // The rule asks for 3 days: an account of one day gets no ad and one of 4 days does. A time of
    // 0 gives none either, although read as a date it would be the oldest of all.
    EXPECT_FALSE(showsAd(0));
    EXPECT_FALSE(showsAd(TimeUtils::now() - TimeUtils::DAY));
    EXPECT_TRUE(showsAd(TimeUtils::now() - 4 * TimeUtils::DAY));
}

TEST_F(BootTest, TheMembersLanguageIsLoadedOrFallsBack)
{
    account.set("data", Record{{"language", "fr"}});
    boot();
    EXPECT_EQ(game().lang->t("hello"), "Bonjour");
    EXPECT_EQ(game().theme().lang, "fr");

    // The member still asks for fr, but with its file gone the English text is used. For the
    // unknown code below, the member's own language reads en as well.
    Files::remove(Files::bundle("assets/lang/fr.json"));
    boot();
    EXPECT_EQ(game().lang->t("hello"), "Hello");

    account.set("data", Record{{"language", "xx"}});
    boot();
    EXPECT_EQ(me().language, "en");
}

TEST_F(BootTest, ABadStartUpCodeIsTriedOnlyOnce)
{
    query.set("c", "a-mistyped-code");
    // The first login is refused and the next one accepted. The second request must carry no code
    // at all, or a mistyped one would be refused again and again.
    answer("/connect", {refusal(Err::BAD_LOGIN), ok(account)});
    boot();
    ASSERT_EQ(sent("/connect").size(), 2u);
    EXPECT_EQ(sent("/connect")[0]["c"], "a-mistyped-code");
    EXPECT_FALSE(sent("/connect")[1].has("c"));
    EXPECT_FALSE(logged("a-mistyped-code"));
}

TEST_F(BootTest, ALongAbsenceRebootsOnlyWhenTheGameAsksForIt)
{
    const auto leaveFor = [this](double milliseconds) {
        window.setActive(false);
        jump(milliseconds);
        window.setActive(true);
        // Waiting here lets a reboot, if there is one, finish before the count is read.
        awaitReady();
        return bootCount();
    };
    boot();
    EXPECT_EQ(leaveFor(500000), 1);
    // The limit itself counts as too long: 59000 stays in the same game and 60000 reboots. Before
    // the option is set, even 500000 changes nothing.
    game().options.rebootAfterInactivityMs = 60000;
    EXPECT_EQ(leaveFor(59000), 1);
    EXPECT_EQ(leaveFor(60000), 2);
}

TEST_F(BootTest, FiftyRebootsWithWorkInFlightLeaveNothingBehind)
{
    server.serve("/config/versions_light.json", R"({"config": {"config.json": 1}, "assets": {"big.json": 2}})");
    server.serve("/assets/big_2.json", "{}");
    boot();
    const int overlays = stage.overlay().numChildren();

    for (int reboots = 1; reboots <= 50; ++reboots) {
        const Owner former = &game();
        // A weak pointer watches the server object without keeping it alive, so it can show below
        // that the old one is gone.
        const std::weak_ptr<MiniGameServer> formerServer = game().server;
        // Replies are held back, so the save, the poll and the asset request are all unanswered
        // when the reboot comes.
        server.hold();
        waitsForAnswers = false;
        me().data.set("reboots", reboots);
        game().save();
        game().server->post("/polling");
        game().assets->load("big.json");
        Files::remove(Files::storage("assets"));
        game().booter->reboot();
        // The second call must fold into the first: the exact count checked below would be one too
        // high if both rebooted.
        game().booter->reboot();
        ASSERT_TRUE(advanceUntil([&] { return bootCount() > reboots; }));

        // The old game's replies are let go only once the next boot has begun, so they arrive late
        // and must neither disturb the new game nor keep the old one alive.
        server.release();
        waitsForAnswers = true;
        ASSERT_TRUE(awaitReady());
        ASSERT_EQ(bootCount(), reboots + 1);
        ASSERT_TRUE(!former.alive() && formerServer.expired());
    }
    EXPECT_EQ(stage.overlay().numChildren(), overlays);
}

} // namespace
} // namespace fc::minigames
