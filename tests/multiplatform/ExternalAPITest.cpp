/*
 * Joins the platform services under the ExternalAPI facade and checks how they are replaced,
 * rebooted, translated and chosen. Calls go through the facade's services to scripted device
 * parts, whose listener counts and on-screen sheets show the result. The facade keeps a link to
 * its services, which has to be cut when they are disposed.
 */
#include "foundation/localization/Lang.h"
#include "multiplatform/ServicesFixture.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/facebook/FacebookAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"
#include "multiplatform/network/NetworkAPI.h"
#include "multiplatform/offerwall/OfferWallAPI.h"
#include "multiplatform/offerwall/services/OfferWallService.h"
#include "multiplatform/payment/PaymentAPI.h"

namespace fc::test {

namespace {

using ExternalAPITest = ServicesFixture;

TEST_F(ExternalAPITest, OnlyAReplacedDeviceIsDisposedAndEmptySlotsAreSkipped)
{
    ExternalAPI facade(stage);
    const auto device = std::make_shared<DeviceAPI>(stage);
    const auto network = std::make_shared<NetworkAPI>();
    facade.setDevice(device);
    facade.setNetwork(network);
    facade.setDevice(nullptr);
    facade.setNetwork(nullptr);
    // Replacing the device cuts its link to the facade, whereas the replaced network still points
    // at it.
    EXPECT_EQ(device->external(), nullptr);
    EXPECT_EQ(network->external(), &facade);

    // The device and network slots are null by now. dispose() has to step over them and still
    // reach the others, such as the game center.
    facade.dispose();
    EXPECT_EQ(facade.gamecenter()->external(), nullptr);
}

TEST_F(ExternalAPITest, RebootsWithQuestionsInFlightLeaveNoListenerBehind)
{
    // The purchase and the login must succeed, so that their answers can arrive after the game
    // that asked has gone.
    standIns().billing.purchaseOutcome = standIns().social.loginOutcome = Outcome::succeed;
    for (int boot = 0; boot < 20; ++boot) {
        external->gamecenter()->login();
        external->facebook()->login();
        external->payment()->purchase("s1", "42", "club.mplay_0.99usd");
        // Gives 0 to 3 turns before the reboot, so over 20 boots the questions are cut off at
        // different stages.
        for (int turn = 0; turn < boot % 4; ++turn)
            loop.turn();
        reboot();
    }
    settle();
    // One listener is the current boot's. One that outlived its own boot would raise the count, up
    // to 21.
    EXPECT_EQ(standIns().billing.signalPurchaseSucceeded.numListeners(), 1);
    EXPECT_EQ(standIns().games.signalSignedOut.numListeners(), 1);
    EXPECT_EQ(standIns().mobileServices.signalReachabilityChanged.numListeners(), 1);
    // The device's and the rating prompt's, which is added once for the process.
    EXPECT_EQ(standIns().application.signalInvoked.numListeners(), 2);
}

// A device shows its own sheets in its language; the desktop's stand-ins speak the game's, and English without it.
TEST_F(ExternalAPITest, TheDevicesOwnSheetsSpeakTheGamesLanguage)
{
    using Keys = std::vector<std::string>;
    extensions::StandIns& device = standIns();
    device.games.signInOutcome = Outcome::succeed;
    // Each entry has a name for failure messages, the call that opens the sheet, and the language
    // keys that must appear on it.
    const std::vector<std::tuple<std::string, std::function<void()>, Keys>> sheets{
        {"sign-in",
         [&] { external->facebook()->login(); },
         {"lib.fb.sheet.title", "lib.fb.sheet.login", "lib.fb.sheet.loginButton", "lib.fb.sheet.note",
          "lib.general.cancel"}},
        {"purchase",
         [&] { external->payment()->purchase("s1", "42", "club.mplay_0.99usd"); },
         {"lib.payments.sheet.title", "lib.payments.sheet.buy", "lib.payments.sheet.note",
          "lib.payments.sheet.buyButton"}},
        {"achievements",
         [&] {
             // Showing achievements needs a signed-in player, so the login is waited for first.
             result(external->gamecenter()->login());
             external->gamecenter()->showAchievements();
         },
         {"lib.gamecenter.sheet.achievements", "lib.gamecenter.sheet.note", "lib.gamecenter.sheet.close"}},
        {"video",
         [&] { device.mediation.showRewardedVideo("video"); },
         {"lib.ads.sheet.videoTitle", "lib.ads.sheet.videoText"}},
        {"advertisement",
         [&] { device.mediation.showInterstitial("ad"); },
         {"lib.ads.sheet.adTitle", "lib.ads.sheet.adText"}},
        {"rating",
         [&] {
             device.rating.show({"Rate us", "Do you like it?", "Rate", "Later", "Never"}, {});
         },
         {"lib.rating.sheet.note"}},
    };
    // Translates each key to itself in brackets. A sheet that falls back to built-in English then
    // fails the check, and the missing key is named.
    Value texts = Record();
    for (const auto& [name, open, keys] : sheets)
        for (const std::string& key : keys)
            texts.set(key, "[" + key + "]");
    const auto lang = std::make_shared<Lang>("de", texts);
    external->setLang(lang);

    for (const auto& [name, open, keys] : sheets) {
        open();
        // Lets the sheet appear before its texts are looked for.
        advance(400);
        for (const std::string& key : keys)
            EXPECT_TRUE(shows("[" + key + "]")) << name << " " << key;
        // Takes the sheet away, so a text shared by two sheets can't be found on the one before.
        stage.overlay().removeChildren(true);
    }
}

TEST_F(ExternalAPITest, TheOfferWallOpensTheFirstProviderThatIsRegistered)
{
    // Remembers the user it was opened for, and reports success unless that id is empty.
    struct Wall : OfferWallService {
        using OfferWallService::OfferWallService;
        bool open(const std::string& userId) override { return !(user = userId).empty(); }
        std::string user;
    };
    OfferWallAPI& offerwall = *external->offerwall();
    EXPECT_FALSE(offerwall.isAvailable());

    const auto preferred = std::make_shared<Wall>("B");
    // "A" is added first on purpose: the order of providers has to decide, not the order of
    // adding. "Gone" has no service and is passed over, so "B" opens.
    offerwall.addService(std::make_shared<Wall>("A"));
    offerwall.addService(preferred);
    offerwall.providers = {"Gone", "B", "A"};
    offerwall.open("s1", "42");
    // The wall gets both arguments of open() as one id, joined by a hyphen.
    EXPECT_EQ(preferred->user, "s1-42");
}

} // namespace

} // namespace fc::test
