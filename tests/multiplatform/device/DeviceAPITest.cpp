/*
 * Drives the device and network facades through a simulated window, clock and set of extensions.
 * Tests change the window's facts, press keys or dispatch signals, let time pass, and then look at
 * the facade's answers, the overlay and the log. Several of them dispose the facade halfway,
 * because an alert or an exit already under way has to finish without it.
 */
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/ServicesFixture.h"
#include "multiplatform/network/NetworkAPI.h"

namespace fc::test {

namespace {

struct DeviceTest : ServicesFixture {
    DeviceAPI& device() const { return *external->device(); }
};

TEST_F(DeviceTest, QualityAndSizeFollowTheScreen)
{
    // The sizes sit one pixel around 640x960: 639x959 gives 0, 640x960 gives 1, and 640x961 gives
    // 2, but 639x961 stays at 1. The last case has its long side across.
    const std::array<int, 3> screens[] = {{639, 959, 0}, {640, 960, 1}, {640, 961, 2}, {639, 961, 1}, {1920, 1080, 2}};
    for (const auto& [width, height, quality] : screens) {
        window.screenFacts = {width, height};
        EXPECT_EQ(device().qualityLevel(), quality) << width << "x" << height;
    }
    window.screenFacts = {1080, 1920, 480};
    // The diagonal of 1080x1920 is about 2202.9 pixels, and 2202.9 / 480 = 4.59 inches. Without a
    // density the result matches 96 dpi: 2202.9 / 96 = 22.95.
    EXPECT_NEAR(device().screenInches(), 4.59, 0.005);
    EXPECT_FALSE(device().isTabletScreen());
    window.screenFacts.dpi = 0;
    EXPECT_NEAR(device().screenInches(), 22.95, 0.005);
}

TEST_F(DeviceTest, ActivationsAndDeactivationsAlternateUntilDisposal)
{
    std::string heard;
    device().signalActivated.add(this, [&] { heard += "A"; });
    device().signalDeactivated.add(this, [&] { heard += "D"; });
    // The game starts as active, so the first true is no change, and repeated states are
    // swallowed: five calls leave one "D" and one "A".
    for (const bool active : {true, false, false, true, true})
        window.setActive(active);
    external->dispose();
    window.setActive(false);
    EXPECT_EQ(heard, "DA");
}

TEST_F(DeviceTest, TheIdentifierLastsAndFallsBackAndIsNeverLogged)
{
    const std::string id = result(device().getDeviceId());
    EXPECT_GE(id.size(), 32);
    restart();
    standIns().identifiers.advertisingIdOutcome = Outcome::fail;
    // The new facade has to ask for the identifier itself, and now meets the failure. It stays
    // pending until 30000 ms have passed, then yields the same identifier as before.
    reboot();
    EXPECT_EQ(outcome(device().getDeviceId()), "pending");
    jump(30000);
    EXPECT_EQ(result(device().getDeviceId()), id);
    EXPECT_EQ(logged(id), 0);
}

TEST_F(DeviceTest, OnlyADeliberateSecondBackPressExits)
{
    int closings = 0;
    window.signalClosing.add(this, [&] { ++closings; });
    pressKey(Key::back);
    // A second press after 100 ms is too quick to be meant, and one after 4000 ms comes too late
    // and counts as a first press again. The one 500 ms later exits, even though the facade is
    // disposed right after it.
    advance(100);
    pressKey(Key::back);
    EXPECT_TRUE(shows("Press again to exit."));
    advance(4000);
    pressKey(Key::back);
    advance(500);
    EXPECT_EQ(closings, 0);

    pressKey(Key::back);
    external->dispose();
    advance(100);
    EXPECT_EQ(closings, 1);
}

TEST_F(DeviceTest, ADeepLinkIsParsedWithoutLoggingItsLoginCode)
{
    auto& invoked = standIns().application.signalInvoked;
    invoked.dispatch({"club://open?ref=mail&c=topsecret"});
    // The malformed escape must neither throw nor replace the link parsed before it.
    invoked.dispatch({"club://broken?ref=%zz"});
    EXPECT_EQ(device().deeplinking.path, "open");
    EXPECT_EQ(device().deeplinking.params["ref"], "mail");
    EXPECT_EQ(logged("topsecret"), 0);
    invoked.dispatch({"club://shop", "cold"});
    EXPECT_EQ(logged("onInvoke: club://shop,cold"), 1);
    invoked.dispatch({});
    EXPECT_TRUE(device().deeplinking.params.empty());
}

TEST_F(DeviceTest, AModalAlertStillAnswersAfterTheGameHasShutDown)
{
    const auto dismissed = device().showAlert("Error loading game", "Loading error");
    external->dispose();
    choose("Ok");
    EXPECT_EQ(outcome(dismissed), "resolved");
}

TEST_F(DeviceTest, AWebViewOpensTheBrowserAndResolvesWhenClosed)
{
    const auto closed = device().showWebView("https://example.org/news", 600, 0);
    EXPECT_EQ(window.openedUrls, std::vector<std::string>{"https://example.org/news"});
    EXPECT_EQ(outcome(closed), "pending");
    screenshot("web-view");
    EXPECT_EQ(get("close").position(), (Point{1180, 45}));
    choose("close");
    EXPECT_EQ(outcome(closed), "resolved");
    EXPECT_EQ(stage.overlay().numChildren(), 0);
}

TEST_F(DeviceTest, TheNetworkServiceFollowsReachability)
{
    using Type = extensions::MobileServices::NetworkType;
    NetworkAPI& network = *external->network();
    std::vector<bool> heard;
    // Combining the signal's argument with isConnected proves that the getter is already up to
    // date when listeners are called.
    network.signalChanged.add(this, [&](bool reachable) { heard.push_back(reachable && network.isConnected()); });
    EXPECT_TRUE(network.isConnectedWifi());
    for (const Type type : {Type::none, Type::cellular}) {
        standIns().mobileServices.setNetworkType(type);
        settle();
    }
    EXPECT_EQ(heard, (std::vector{false, true}));
    EXPECT_FALSE(network.isConnectedWifi());
}

} // namespace

} // namespace fc::test
