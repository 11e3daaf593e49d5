/*
 * Plays through purchases, gifts, reminders and account links against a test server and a
 * simulated phone with its store, and checks that whatever was paid for arrives exactly once. A
 * fixture holds the steps of a purchase; a second one sends the game through a FaultyNetwork,
 * where single paths can be broken and mended while everything else is answered. TestClient speaks
 * to the server directly, as another device of the club or as the store. A test usually provokes a
 * failure, lets the clock run on, and then compares the device's balances with the server's and
 * with the purchases that the store still holds. Errors that a test provokes are announced with
 * expectError() before they happen.
 */
#include "foundation/localization/Lang.h"
#include "foundation/utils/TimeUtils.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/community/CPayments.h"
#include "game/controller/community/CPush.h"
#include "game/data/Data.h"
#include "game/model/league/League.h"
#include "game/model/match/Match.h"
#include "game/model/team/Auction.h"
#include "game/model/team/Team.h"
#include "game/view/city/VHelicopter.h"
#include "game/view/shop/VBankItem.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/city/VCCity.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/MiniGameUI.h"
#include "minigames/authentificator/MiniGameAuthentificator.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/payments/Pack.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/server/MiniGameServer.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/payment/PaymentAPI.h"
#include "platform/extensions/standins/StandIns.h"
#include "platform/runtime/Json.h"
#include "server/core/Repeats.h"
#include "server/features/Offers.h"
#include "server/model/Economy.h"
#include "support/game/Journey.h"
#include "support/http/FaultyNetwork.h"
#include "support/server/TestClient.h"
#include "ui/lists/InfiniteList.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <gtest/gtest.h>

namespace fc::game {
namespace {

using extensions::Outcome;
using TimeUtils::MINUTE;

struct ShopJourney : testing::Test, test::Journey {
    // The product that the tests buy with money. It credits 550 premium, the figure that the
    // expectations count in.
    static constexpr const char* bundle = "club.mplay_4.99usd";
    // The request by which the server checks and credits a purchase. Tests break this path alone,
    // and other clients post to it to buy as another device would.
    static constexpr const char* verification = "/rest/action/payment";

    void openBank()
    {
        // Waits for the page's data before the pause, so that the cards are there to be tapped.
        await(cmain().vcmenu->showBank());
        advance(500);
    }
    void offerPack(const std::string& kind)
    {
        // The offer is made on the server, and one poll then brings it to the device at once
        // instead of at the next regular one.
        server.editMember(me().memberId,
                          [&](auto& world, auto& member) { server::Offers::offerPack(world, member, kind); });
        await(game().polling->get());
        advance(500);
    }
    void sendHelicopter(bool video)
    {
        // The lesson is marked as done and the city brought into view before the gift is sent, so
        // that nothing covers the helicopter. Seven seconds let it fly in.
        cmain().tutorial->complete("help");
        cmain().vcui->showStadium();
        server.editMember(me().memberId,
                          [&](auto& world, auto& member) { server::Offers::sendHelicopter(world, member, video); });
        await(game().polling->get());
        advance(7000);
    }
    void buy(std::string_view card)
    {
        // Goes the whole way of a purchase that succeeds: the card, the store's sheet, then the
        // thanks. The goods are to be read only after this returns.
        tapNamed(card);
        // The store's sheet speaks the player's language.
        tapNamed(cmain().lang->t("lib.payments.sheet.buyButton"));
        tapNamed("accept");
        advance(4000);
    }
};

TEST_F(ShopJourney, TheBankSellsGemsForMoneyAndCurrenciesForGems)
{
    start();
    openBank();
    screenshot("bank");
    // Counts the cards by type among all the objects on the screen, since their names differ.
    EXPECT_EQ(std::ranges::count_if(shown(), [](auto* object) { return dynamic_cast<VBankItem*>(object); }), 10);

    tapNamed(bundle);
    // Leaving the store's sheet is no failure: no message follows, and no premium comes.
    tapNamed("Cancel");
    advance(4000);
    EXPECT_FALSE(find("accept"));
    EXPECT_EQ(me().premium(), 0u);

    buy(bundle);
    EXPECT_EQ(me().premium(), 550u);

    const double heals = city().heals();
    tapNamed("bundle.heals");
    tapNamed("confirm");
    advance(2000);
    EXPECT_GT(city().heals(), heals);
    const auto bought = std::pair(me().premium(), city().heals());
    // The heals cost premium, at most 200 of the 550 just bought.
    EXPECT_GE(bought.first, 350u);
    // Saved first, so that the comparison after the restart is with what the server keeps.
    await(game().save());
    restart();
    EXPECT_EQ(std::pair(me().premium(), city().heals()), bought);

    // Asks for far more premium than the club has, which opens the shop dialog in place of a
    // payment.
    cmain().ccity->ccurrencies->usePremium(5000, false);
    advance(1500);
    screenshot("shop");
    buy(bundle);
    EXPECT_FALSE(find("shop"));
    // Only the bundle is added. The 5000 that could not be paid are not taken afterwards.
    EXPECT_EQ(me().premium(), bought.first + 550);
}

TEST_F(ShopJourney, PacksBringTheirGoodsAndLeaveThePageWhenBoughtOrOver)
{
    start({.language = "de"});
    openBank();
    offerPack("money");
    screenshot("bank-money-pack-de");
    EXPECT_TRUE(cmain().cpayments->getPack("juniorLeague"));
    EXPECT_FALSE(cmain().cpayments->getPack("training"));
    buy("pack");
    // The goods of a pack are not cut at the bank's capacity: the balance reaches at least twice
    // that.
    EXPECT_GE(city().money(), 2 * city().moneyMax());
    EXPECT_FALSE(find("pack"));

    // The same steps for both kinds of footballer, each with the team that the player has to join.
    for (const auto& [kind, team] : {std::pair("player", me().team), std::pair("junior", me().juniorTeam)}) {
        const auto players = team->players.size();
        offerPack(kind);
        screenshot(std::string("bank-pack-") + kind);
        // Junior or pro, in capitals, 70 from the top of the footballer's card.
        const auto& caption = get<ui::Text>("caption", &get("pack"));
        // kind is a plain C string, so one side is made a std::string to compare the letters and
        // not the pointers.
        EXPECT_EQ(caption.text(), kind == std::string("junior") ? "JUNIOR" : "PROFI") << kind;
        EXPECT_EQ(caption.getBounds(caption.parent()).y, 70) << kind;
        buy("pack");
        EXPECT_EQ(team->players.size(), players + 1) << kind;
    }

    offerPack("heals");
    // Cuts the pack's time short: it is still on sale when the bank has opened, half a second
    // later, and over after the two seconds below.
    me().packs.front()->setEndTime(2000);
    openBank();
    EXPECT_TRUE(find("pack"));
    advance(2000);
    EXPECT_FALSE(find("pack"));
}

TEST_F(ShopJourney, TheHelicopterPaysOnceAndForAVideoOnlyWhenItIsWatched)
{
    start();
    sendHelicopter(false);
    // The gift is a tenth of the bank's capacity, rounded up: a capacity of 1005 would give 101.
    const double expected = city().money() + std::ceil(city().moneyMax() / 10);
    // Clicked twice before any frame runs, so the second click comes while the first is still
    // being handled. The balance below allows for one gift only.
    get<VHelicopter>().clickFn();
    get<VHelicopter>().clickFn();
    advance(1000);
    screenshot("gift");
    tapNamed("accept");
    advance(1000);
    EXPECT_EQ(city().money(), expected);

    sendHelicopter(true);
    advance(5000);
    // Closed at once, closed at 12.5 s of the 15 s video, and watched to the end.
    for (const auto& [outcome, closedAt] :
         {std::pair{Outcome::cancel, 0.0}, {Outcome::natural, 12500.0}, {Outcome::succeed, 0.0}}) {
        // No reward has been announced so far.
        EXPECT_FALSE(find("accept"));
        // Checked at the start of every round, so it covers the two videos that were closed early;
        // the third is checked after the loop.
        EXPECT_EQ(me().premium(), 0u);
        // Tells the simulated advertisement how to end the next time it is shown.
        device().mediation.showOutcome = outcome;
        tap(get("helicopter").localToGlobal({}));
        tapNamed("accept");
        if (closedAt > 0) {
            // Only the round that is closed midway waits for the video to appear. It then lets
            // 12.5 s pass and closes it by its own button.
            ASSERT_TRUE(advanceUntil([&] { return find("placard") != nullptr; }, 5000));
            advance(closedAt);
            tap(get("close"));
        }
        advance(5000);
    }
    // The one announcement there is belongs to the video watched to the end, and it brings 5
    // premium.
    tapNamed("accept");
    advance(1000);
    EXPECT_EQ(me().premium(), 5u);
    restart();
    EXPECT_EQ(me().premium(), 5u);
}

TEST_F(ShopJourney, APurchaseThatCouldNotBeVerifiedIsCreditedOnceAfterARestart)
{
    start();
    openBank();
    expectError("IOErrorEvent");
    // Sends the verification to a port where the test runs no server. The store itself still
    // sells, so the player has paid and nothing is credited.
    game().external.payment()->setPaymentUrl("http://127.0.0.1:1/payment");
    tapNamed(bundle);
    tapNamed("Buy");
    advance(2000);
    EXPECT_EQ(me().premium(), 0u);

    // The store still holds the purchase, so the new start verifies it again, this time with the
    // server, and thanks the player without another tap on the bundle.
    restart();
    tapNamed("accept");
    advance(4000);
    EXPECT_EQ(me().premium(), 550u);
    // The store lets go of a purchase once it is credited. As long as it holds one, the next start
    // would send it again.
    EXPECT_TRUE(device().billing.owned().empty());
    // A second start has to find nothing more to credit.
    restart();
    advance(4000);
    EXPECT_EQ(me().premium(), 550u);
    EXPECT_FALSE(find("accept"));
}

struct ShopJourneyOnAFaultyHost : ShopJourney {
    // Stands between the game and the server. Tests give its address to start(), while
    // server.url() remains the direct way for other clients. The base class is built first, so
    // server and clock exist when it is made.
    test::FaultyNetwork network{server.url(), 1, 1, clock, 0};

    /// Buys the bundle while only the verification is down: every other request of the game is answered meanwhile.
    void buyWhileTheVerificationIsDown()
    {
        // Turns off the general faults. Paths broken by name still fail, which is what the rest of
        // the step relies on.
        network.enable(false);
        start({.host = network.url()});
        openBank();
        expectError("IOErrorEvent");
        // Broken only after the bank has opened, so that the start and the prices are not touched.
        network.breakPath(verification);
        tapNamed(bundle);
        tapNamed("Buy");
        advance(2000);
        // Paid for, it is on its way, not failed.
        EXPECT_TRUE(shows("On its way"));
        tapNamed("accept");
    }

    /// Closes the thanks: the bundle's premium has come, the store holds the purchase no more, and no second credit
    /// follows.
    void expectCreditedOnce()
    {
        // The premium is read only after the thanks have been closed and four seconds have passed.
        tapNamed("accept");
        advance(4000);
        EXPECT_EQ(me().premium(), 550u);
        EXPECT_TRUE(device().billing.owned().empty());
        // Half an hour gives any replay that is still planned the time to come, and a second
        // credit would bring a second message.
        advance(30 * MINUTE);
        EXPECT_FALSE(find("accept")) << "credited twice";
    }

    void creditedAtTheNextStartOnceTheVerificationIsBack()
    {
        // For the tests whose purchase outlasts the session. The path is mended before the
        // restart, so that the new start's own attempt can succeed, and 550 means one credit,
        // however often the purchase was sent before.
        network.breakPath(verification, false);
        restart();
        tapNamed("accept");
        advance(4000);
        EXPECT_EQ(me().premium(), 550u);
        EXPECT_TRUE(device().billing.owned().empty());
    }
};

TEST_F(ShopJourneyOnAFaultyHost, APurchaseThatCouldNotBeVerifiedIsCreditedOnceInTheSameSession)
{
    buyWhileTheVerificationIsDown();
    EXPECT_EQ(me().premium(), 0u);
    // pollingDefault is in seconds and the clock in milliseconds. Two whole polls pass while the
    // verification is down, so the first chances to settle the purchase are lost on purpose.
    advance(Data::pollingDefault * 1000);
    advance(Data::pollingDefault * 1000);

    network.breakPath(verification, false);
    // No restart and no tap: a replay planned by the game itself has to succeed within ten
    // minutes.
    EXPECT_TRUE(advanceUntil([&] { return shows("Thank you!"); }, 10 * MINUTE)) << "the replay was spent";
    expectCreditedOnce();

    // Buying again works because the store has let go of the first purchase: 550 + 550 = 1100.
    buy(bundle);
    EXPECT_EQ(me().premium(), 1100u);
    restart();
    advance(4000);
    EXPECT_EQ(me().premium(), 1100u);
    EXPECT_FALSE(find("accept"));
}

TEST_F(ShopJourneyOnAFaultyHost, APurchaseThatArrivesWhileThePlayerIsToldItIsOnItsWayClosesThatNews)
{
    buyWhileTheVerificationIsDown();
    // The store still holds the purchase that the server has not confirmed.
    tapNamed(bundle);
    // The tap opens no new sheet, as the store would refuse to sell a product that it still holds.
    // The player reads the news that the purchase is on its way instead.
    advance(1000);
    screenshot("purchase-owned");
    EXPECT_FALSE(shows("already owned")) << "the store's own text";
    EXPECT_FALSE(find("Buy"));
    tapNamed("accept");

    // Buying it again replays the purchase, which the mended verification credits at once.
    network.breakPath(verification, false);
    tapNamed(bundle);
    // Remembers whether both messages were ever up together. The condition runs at every step of
    // the wait, so an overlap that is over by the end is still noticed.
    bool together = false;
    ASSERT_TRUE(advanceUntil([&] {
        together = together || (shows("On its way") && shows("Thank you!"));
        return shows("Thank you!");
    }));
    advance(1000);
    screenshot("purchase-arrived");
    EXPECT_FALSE(together || shows("On its way"));
    tapNamed("accept");
    advance(4000);
    EXPECT_EQ(me().premium(), 550u);
    EXPECT_FALSE(find("accept"));
}

TEST_F(ShopJourneyOnAFaultyHost, AVerificationThatStaysDownKeepsThePurchaseForALaterStart)
{
    buyWhileTheVerificationIsDown();
    // Counts how often the verification was sent and failed, from the network's list of the
    // requests it has spoilt.
    const auto tries = [&] {
        return std::ranges::count(network.spoilt(), std::string(verification), &test::FaultyNetwork::Spoilt::request);
    };
    advance(60 * MINUTE);
    const auto spent = tries();
    // In the first hour the game tries more than twice, and in the next three hours not once more.
    // It also stays below eleven attempts, so that some are left for later starts.
    EXPECT_GT(spent, 2) << "no replay was spaced";
    advance(3 * 60 * MINUTE);
    EXPECT_EQ(tries(), spent) << "the replays go on";
    EXPECT_LT(spent, 11) << "the replays spent the purchase";
    // Two more starts while it stays down spend one request each, and leave the purchase to a third.
    for (int again = 0; again < 2; ++again) {
        restart();
        advance(60 * MINUTE);
    }
    // The store still holding the purchase is what makes the final credit possible: a purchase
    // that was given up would have left this list.
    EXPECT_FALSE(device().billing.owned().empty()) << "the purchase was given up";

    creditedAtTheNextStartOnceTheVerificationIsBack();
}

TEST_F(ShopJourneyOnAFaultyHost, APurchaseAskedForAgainAndAgainWhileItsVerificationIsDownStillArrivesLater)
{
    buyWhileTheVerificationIsDown();
    // The player, told that it is on its way, keeps tapping the bundle, and each tap sends the purchase again.
    for (int tap = 0; tap < 12; ++tap) {
        tapNamed(bundle);
        advance(1000);
        // Asserted at every tap, so that a failure names the tap at which the game gave the
        // purchase up.
        ASSERT_TRUE(shows("On its way")) << "given up at tap " << tap;
        tapNamed("accept");
        advance(1000);
    }
    // Twelve taps are more than the replays of a whole session may be in the test before, so
    // attempts asked for by the player must not use up the purchase either.
    EXPECT_FALSE(device().billing.owned().empty()) << "the purchase was given up";

    creditedAtTheNextStartOnceTheVerificationIsBack();
}

TEST_F(ShopJourneyOnAFaultyHost, APurchaseWhoseVerificationIsDownOutlivesRebootsAfterErrorsWithinTheSession)
{
    buyWhileTheVerificationIsDown();
    // An error's message reboots the game when it closes, and each reboot logs in again and prices the bank anew.
    // The game did not start.
    for (int reboot = 0; reboot < 12; ++reboot) {
        // A reboot inside the session, unlike restart(), goes through the boot and the login
        // without a new launch of the app.
        game().booter->reboot();
        ASSERT_TRUE(awaitReady());
        openBank();
        advance(2000);
        // Twelve reboots in a row must not count as twelve starts, each of which would spend an
        // attempt.
        ASSERT_FALSE(device().billing.owned().empty()) << "given up at reboot " << reboot;
    }
    // The start keeps its last request.
    creditedAtTheNextStartOnceTheVerificationIsBack();
}

TEST_F(ShopJourneyOnAFaultyHost, APurchaseAwaitingItsLastRequestArrivesWhenTheFirstLoginOfAStartFailed)
{
    buyWhileTheVerificationIsDown();
    // Uses up the attempts of this session in the same way as the test with the repeated taps, so
    // that the purchase hangs on what the next start does.
    for (int tap = 0; tap < 12; ++tap) {
        tapNamed(bundle);
        advance(1000);
        tapNamed("accept");
        advance(1000);
    }
    // The next start's login fails, and its error reboots the game once the host is back.
    network.breakPath(verification, false);
    // The verification is mended while the login is broken, so the login alone stands between the
    // purchase and its credit.
    network.breakPath("/rest/connect");
    settle();
    // Quits and launches in two steps, so that the error can be announced between them and the
    // start be left unfinished.
    quit();
    expectError("request.failed");
    launch();
    advance(20000);
    network.breakPath("/rest/connect", false);
    // Stands for closing the error's message. It is the same launch of the app, so the attempt
    // kept for this start must still be there, although its first login failed.
    game().booter->reboot();
    ASSERT_TRUE(awaitReady());
    advance(4000);
    // The store's purchase is consumed once the server has accepted it.
    EXPECT_TRUE(device().billing.owned().empty()) << "the purchase waits for yet another start";
}

TEST_F(ShopJourneyOnAFaultyHost,
       APurchaseMadeJustBeforeThePhoneLostItsNetworkArrivesOnceTheNetworkAndTheVerificationAreBack)
{
    using Type = extensions::MobileServices::NetworkType;
    buyWhileTheVerificationIsDown();
    // The phone itself reports that it has no network, which differs from a host that does not
    // answer. An hour in that state must not cost the purchase its replays.
    device().mobileServices.setNetworkType(Type::none);
    advance(60 * MINUTE);
    device().mobileServices.setNetworkType(Type::wifi);
    advance(2000);
    // Mended only two seconds after the network's return, so whatever the game sends at once still
    // fails and a later replay has to succeed.
    network.breakPath(verification, false);
    EXPECT_TRUE(advanceUntil([&] { return shows("Thank you!"); }, 20 * MINUTE)) << "the hour offline spent the replays";
    tapNamed("accept");
    advance(4000);
    EXPECT_EQ(me().premium(), 550u);
    EXPECT_TRUE(device().billing.owned().empty());
}

/// Before the server saw it: the connection breaks, or a proxy answers. After it credited the purchase: the reply is
/// lost.
struct ShopJourneyWhileTheVerificationFails : ShopJourneyOnAFaultyHost,
                                              testing::WithParamInterface<test::FaultyNetwork::Fault> {};

TEST_P(ShopJourneyWhileTheVerificationFails, APurchaseThatTheHostCouldNotConfirmIsOnItsWayAndArrivesOnce)
{
    using Fault = test::FaultyNetwork::Fault;
    // The news is drawn in each script.
    network.enable(false);
    // A refused connection plays in English, a gateway's answer in German, and the remaining
    // faults in Persian.
    start({.language = GetParam() == Fault::refuse    ? "en"
                       : GetParam() == Fault::gateway ? "de"
                                                      : "fa",
           .host = network.url()});
    const auto says = [&](const char* key) { return shows(cmain().lang->t(key)); };
    expectError("IOErrorEvent");
    openBank();
    // Nothing lifts the fault further down, and yet the purchase arrives: spoilPath() does not
    // last, whereas breakPath() holds until it is called with false.
    network.spoilPath(verification, GetParam());
    tapNamed(bundle);
    tapNamed(cmain().lang->t("lib.payments.sheet.buyButton"));
    advance(2000);
    screenshot("purchase-unconfirmed-" + cmain().lang->language());
    EXPECT_TRUE(says("lib.payments.waiting.title"));
    EXPECT_FALSE(says("lib.error.payment.failed"));
    // Where the answer cannot be parsed, the parser's own complaint must not reach the player.
    EXPECT_FALSE(shows("JSON"));
    tapNamed("accept");
    // The player taps the bundle again before the game has sent the purchase once more.
    tapNamed(bundle);
    advance(1000);
    EXPECT_FALSE(says("lib.error.payment.failed"));
    // After a lost reply the server has already credited the purchase and says so when it is sent
    // again. That word is for the game, not for the player.
    EXPECT_FALSE(shows("already_validated"));
    ASSERT_TRUE(advanceUntil([&] { return says("lib.payments.complete.title"); }, 10 * MINUTE));
    expectCreditedOnce();
    // Read again after the half hour inside expectCreditedOnce(), when a late second credit would
    // have made it 1100.
    EXPECT_EQ(me().premium(), 550u);
}

INSTANTIATE_TEST_SUITE_P(Faults, ShopJourneyWhileTheVerificationFails,
                         testing::Values(test::FaultyNetwork::Fault::refuse, test::FaultyNetwork::Fault::gateway,
                                         test::FaultyNetwork::Fault::jsonGateway, test::FaultyNetwork::Fault::drop,
                                         test::FaultyNetwork::Fault::garbled, test::FaultyNetwork::Fault::emptied),
                         [](const auto& info) {
                             using Fault = test::FaultyNetwork::Fault;
                             // Names each run by what happens to the request. gtest accepts only
                             // letters, digits and underscores here, and the dropped reply falls
                             // to the default.
                             switch (info.param) {
                             case Fault::refuse: return "refused";
                             case Fault::gateway: return "proxied";
                             case Fault::jsonGateway: return "proxiedInJson";
                             case Fault::garbled: return "garbledAfterTheCredit";
                             case Fault::emptied: return "emptiedAfterTheCredit";
                             default: return "lostAfterTheCredit";
                             }
                         });

TEST_F(ShopJourneyOnAFaultyHost, APurchaseMadeWhileTheWorldIsBusyIsOnItsWayAndArrivesInTheSameSession)
{
    network.enable(false);
    start({.host = network.url()});
    openBank();
    // The verification waits on the way while the store's order is signed, and reaches a server whose world another
    // program holds for longer than it waits: the server says that it is starting, and keeps nothing of it.
    network.spoilPath(verification, test::FaultyNetwork::Fault::held);
    // Switched off while the request is held, or advance() would wait for an answer that cannot
    // come before release().
    waitsForAnswers = false;
    tapNamed(bundle);
    tapNamed("Buy");
    advance(500);
    // Waits in real time, because the request arrives on the proxy's own thread and not by the
    // game's clock.
    ASSERT_TRUE(waitUntil([&] { return !network.spoilt().empty(); }));
    {
        // A second connection to the server's own database file. The IMMEDIATE transaction takes
        // the write lock at once, and as it is never committed, it is rolled back at the end of
        // the block, which frees the server again.
        SQLite::Database other(server.databaseFile().string(), SQLite::OPEN_READWRITE);
        const SQLite::Transaction held(other, SQLite::TransactionBehavior::IMMEDIATE);
        // Let go only once the lock is held, so that the verification is sure to meet a busy
        // world.
        network.release();
        waitsForAnswers = true;
        ASSERT_TRUE(advanceUntil([&] { return shows("On its way"); }, 10000));
    }
    // The player sees neither a failure nor the server's own words: the purchase is merely on its
    // way.
    EXPECT_FALSE(shows("did not go through"));
    EXPECT_FALSE(shows("The server is starting"));
    tapNamed("accept");
    ASSERT_TRUE(advanceUntil([&] { return shows("Thank you!"); }, 10 * MINUTE)) << "left to the next start";
    expectCreditedOnce();
}

TEST_F(ShopJourneyOnAFaultyHost, AGiftThatTheServerStillHoldsFliesAgainAfterItsRequestFailed)
{
    network.enable(false);
    start({.host = network.url()});
    expectError("IOErrorEvent");
    expectError("request.failed");
    sendHelicopter(false);
    // Worked out before the gift is asked for, so it stands for one gift, however often it is
    // requested.
    const double expected = city().money() + std::ceil(city().moneyMax() / 10);
    network.breakPath("/rest/offer");
    get<VHelicopter>().clickFn();
    // The request has to fail first and show its message. The path is mended before that message
    // is closed, since closing it reboots the game.
    ASSERT_TRUE(advanceUntil([&] { return find("message") != nullptr; }, 30000));
    network.breakPath("/rest/offer", false);
    tapNamed("close");
    ASSERT_TRUE(advanceUntil([&] { return bootCount() == 2; }) && awaitReady());
    // The gift is not sent a second time here. The helicopter that flies in after the reboot
    // carries the one that the server has kept.
    cmain().vcui->showStadium();
    advance(7000);
    ASSERT_TRUE(find<VHelicopter>()) << "the gift was lost";
    get<VHelicopter>().clickFn();
    advance(1000);
    tapNamed("accept");
    advance(1000);
    EXPECT_EQ(city().money(), expected);
}

TEST_F(ShopJourney, APackBoughtOnAnotherDeviceIsNotSoldAgainHere)
{
    start();
    openBank();
    offerPack("player");
    const auto pack = me().packs.front();
    // Buys as the club's other device: it signs an order for the pack's product and has it
    // verified under the pack's name. No poll runs in between, so this device still shows the
    // pack.
    test::TestClient other(server.url(), {{"c", me().c}});
    Record order = Json::parse(other.post("/store/sign", {{"productId", pack->productId}})).record();
    order.set("key", "local-" + other.id());
    other.post(std::string(verification) + "?option=" + pack->name, order);

    // Taken after the other purchase but before this device acts, so any change below would come
    // from the tap here.
    const auto players = me().team->players.size();
    const unsigned premium = me().premium();
    tapNamed("pack");
    advance(2000);
    // The refusal comes before the store's sheet opens, so the player cannot pay for a pack that
    // is gone.
    EXPECT_FALSE(find(cmain().lang->t("lib.payments.sheet.buyButton"))) << "sold again";
    EXPECT_TRUE(shows("You have already bought this offer."));
    EXPECT_FALSE(shows("Thank you!"));
    tapNamed("accept");
    advance(2000);
    EXPECT_FALSE(find("pack"));
    EXPECT_EQ(me().team->players.size(), players);
    EXPECT_EQ(me().premium(), premium);
    // No purchase was made on this device, so the store has none to replay.
    EXPECT_TRUE(device().billing.owned().empty());
}

TEST_F(ShopJourneyOnAFaultyHost, APackWhoseSaleTheHostCouldNotConfirmStaysOnSale)
{
    using Fault = test::FaultyNetwork::Fault;
    network.enable(false);
    start({.host = network.url()});
    openBank();
    offerPack("money");
    // Not sold: no sheet to pay with, and the pack stays on the page once the window is closed.
    const auto staysOnSale = [&] {
        EXPECT_FALSE(find(cmain().lang->t("lib.payments.sheet.buyButton")));
        tapNamed("close");
        advance(500);
        // An ASSERT in a lambda leaves only the lambda. The callers wrap it in
        // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
        ASSERT_TRUE(find("pack")) << "taken off the page";
    };
    // Neither fault is an answer about the pack. The game must not take it for a sale already made
    // and remove the card.
    for (const Fault fault : {Fault::gateway, Fault::refuse}) {
        SCOPED_TRACE(static_cast<int>(fault));
        expectError("IOErrorEvent");
        expectError("request.failed");
        network.spoilPath("/payment/pack", fault);
        tapNamed("pack");
        advance(2000);
        EXPECT_FALSE(shows("You have already bought this offer."));
        ASSERT_NO_FATAL_FAILURE(staysOnSale());
    }
    // A host that stalls past the time-out leaves the player neither waiting for ever nor told that it was bought.
    expectError("timeout");
    network.spoilPath("/payment/pack", Fault::stall);
    // The stalled request gives no answer, so the clock must run on without waiting for one.
    waitsForAnswers = false;
    tapNamed("pack");
    // The proxy's thread may come to the request only after the client's time-out, on a loaded machine.
    ASSERT_TRUE(waitUntil([&] {
        // Looks for the stall itself, because the list already holds the two requests spoilt in
        // the loop.
        return std::ranges::any_of(network.spoilt(), [](const auto& spoilt) { return spoilt.fault == Fault::stall; });
    }));
    // Six seconds take the game past its time-out while the host is still silent. Only afterwards
    // is the request let go.
    advance(6000);
    network.release();
    waitsForAnswers = true;
    EXPECT_TRUE(shows("did not go through"));
    ASSERT_NO_FATAL_FAILURE(staysOnSale());
    // After three failed questions the same pack can still be bought, and the money pack brings
    // 550 premium along with its coins.
    buy("pack");
    EXPECT_EQ(me().premium(), 550u);
    EXPECT_FALSE(find("pack"));
}

TEST_F(ShopJourney, APackBoughtOnAnotherDeviceWhileItsSheetIsOpenHereIsRefusedAndTheNextOneIsForSale)
{
    start();
    openBank();
    offerPack("player");
    const auto pack = me().packs.front();
    // The sheet opens while the pack is still for sale. The check made before a sale has therefore
    // passed, and only the verification can refuse the purchase.
    tapNamed("pack");
    advance(1000);
    test::TestClient other(server.url(), {{"c", me().c}});
    Record order = Json::parse(other.post("/store/sign", {{"productId", pack->productId}})).record();
    order.set("key", "local-" + other.id());
    other.post(std::string(verification) + "?option=" + pack->name, order);
    tapNamed(cmain().lang->t("lib.payments.sheet.buyButton"));
    advance(3000);
    EXPECT_TRUE(shows("You have already bought this offer."));
    EXPECT_FALSE(shows("Thank you!"));
    tapNamed("close");
    advance(1000);
    // The server's refusal is its last word on that purchase: the store does not keep it as one still on its way,
    // which would stand in the way of the next pack of the same product.
    offerPack("player");
    // Started through the controller and not by a tap on the card, so the new offer is bought even
    // if the page has not drawn it yet.
    cmain().cpayments->purchasePack(me().packs.front());
    advance(1000);
    tapNamed(cmain().lang->t("lib.payments.sheet.buyButton"));
    advance(2000);
    EXPECT_TRUE(shows("Thank you!"));
    tapNamed("accept");
    advance(4000);
    // Neither the refused purchase nor the one that was accepted may stay with the store.
    EXPECT_TRUE(device().billing.owned().empty());
}

TEST_F(ShopJourney, GoodsThatTheServerPaidComeOnceThoughTheClubIsReadAgainBeforeTheyAreShown)
{
    // The other device's change comes with the server's word of the goods, and the club is read again while the
    // player is shown them: the server's club holds them already, and they must not be credited once more.
    start();
    test::TestClient other(server.url(), {{"c", me().c}});
    other.poll();
    // Gives the server's balance for a currency, read by the other device, as the figure that this
    // device must agree with.
    const auto held = [&](Currency::Kind kind) {
        return other.call("POST /load")["city"][Currency::name(kind)].toNumber();
    };
    // One way of receiving goods: offered prepares them, and taken leads up to the message that
    // announces them.
    struct Case {
        const char* what;
        Currency::Kind kind;
        std::function<void()> offered;
        std::function<void()> taken;
    };
    const Case cases[] = {
        {"a pack of heals", Currency::HEALS, [&] { offerPack("heals"); },
         [&] {
             openBank();
             tapNamed("pack");
             tapNamed(cmain().lang->t("lib.payments.sheet.buyButton"));
             ASSERT_TRUE(advanceUntil([&] { return shows("Thank you!"); }, MINUTE));
         }},
        {"the helicopter's gift", Currency::MONEY, [&] { sendHelicopter(false); },
         [&] {
             get<VHelicopter>().clickFn();
             advance(1000);
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.offered();
        // A copy of the list, kept to compare the order of the players before and after the swap.
        const auto players = me().team->players;
        // Swapping two players leaves a mark on the club that has nothing to do with the goods. If
        // the first two have changed places on this device, it has read the club again.
        other.call("POST /players/swap",
                   {{"playerId1", players.at(0)->playerId}, {"playerId2", players.at(1)->playerId}});
        row.taken();
        settle();
        // Makes sure that the premise holds before the message is closed. Without a second reading
        // there would be no chance of crediting twice.
        ASSERT_EQ(me().team->players.at(0)->playerId, players.at(1)->playerId) << "the club was not read again";
        tapNamed("accept");
        advance(4000);
        // A second credit would put the device above the server. The check after the restart shows
        // that no such surplus was saved either.
        EXPECT_EQ(city().balance(row.kind), held(row.kind));
        restart();
        EXPECT_EQ(city().balance(row.kind), held(row.kind));
    }
}

TEST_F(ShopJourney, WhatTheStorePaysWhileTheHostIsLateWithTheClubStaysOnTheDevice)
{
    // The host reads the club for the device and keeps its answer back until the device has given up on it and asked
    // again. The store pays in between: the answer to the copy is the club as it was read before the payment, and the
    // news of the payment must not come with it as if it held what was paid.
    test::FaultyNetwork network{server.url(), 1, 1, clock, 0};
    network.enable(false);
    start({.host = network.url()});
    expectError("timeout");
    expectError("http: error");
    // Has no credentials of the club: it only signs orders and posts payments, as the store's side
    // does, and reaches the server past the held network.
    test::TestClient store(server.url());
    // Gives the number of the last request that the server has recorded for this session, or 0
    // when there is none. It tells that the club was read although the answer is still held.
    const auto answered = [&] {
        double qid = 0;
        server.editMember(me().memberId, [&](server::World& world, server::Member& member) {
            qid = server::Repeats::last(world, member.id, me().sid).value_or(server::Repeats::Last{}).qid.value_or(0);
        });
        return qid;
    };
    struct Case {
        const char* what;
        /// The pack that the purchase is for, if any.
        const char* pack;
        Currency::Kind kind;
    };
    const Case cases[] = {{"gems", nullptr, Currency::PREMIUM}, {"a pack of heals", "heals", Currency::HEALS}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        Record order;
        // For a pack the order names the pack as its option; the gems are the plain bundle and
        // have none.
        if (row.pack) {
            offerPack(row.pack);
            const auto& pack = *me().packs.at(0);
            order = Json::parse(store.post("/store/sign", {{"productId", pack.productId}})).record();
            order.set("option", pack.name);
        } else {
            order = Json::parse(store.post("/store/sign", {{"productId", bundle}})).record();
        }
        order.set("key", "main-" + me().memberId);
        // Noted before the hold, so that a higher number can only come from the reading asked for
        // next.
        const double before = answered();
        network.hold();
        waitsForAnswers = false;
        ccity().csync->resync();
        // Fixes the order that matters: the server has read the club as it was, and the payment
        // comes only after that.
        ASSERT_TRUE(waitUntil([&] { return answered() > before; }));
        // The payment has to be accepted, or there would be no news to mix up. An answer without
        // an amount reads as -1 and fails.
        ASSERT_GT(Json::parse(store.post("/rest/action/payment", order))["amount"].numberOr(-1), -1);
        // Longer than the game's time-out, so that it gives up on the held answer and asks again
        // before the release.
        advance(6000);
        network.release();
        waitsForAnswers = true;
        ASSERT_TRUE(advanceUntil([&] { return shows("Thank you!"); }, MINUTE));
        tapNamed("accept");
        advance(4000);
        const Value there = test::TestClient(server.url(), {{"c", me().c}}).call("POST /load");
        EXPECT_EQ(me().premium(), there["premium"].toNumber());
        // Premium has just been compared, so only goods that are kept in the city need a look of
        // their own.
        if (row.kind != Currency::PREMIUM) {
            EXPECT_EQ(city().balance(row.kind), there["city"][Currency::name(row.kind)].toNumber());
        }
    }
}

TEST_F(ShopJourney, TwoTapsInOneFrameBuyOnce)
{
    start();
    openBank();
    offerPack("money");
    const double money = city().money();
    const auto pack = me().packs.front();
    // The item is looked up by its id and copied out. The bundle has to be among the items for
    // sale, since the result is used directly.
    const auto bundleItem = *std::ranges::find(me().iaps, std::string(bundle), &multiplatform::PaymentItem::id);
    using Tap = std::function<Promise<>()>;
    for (const auto& [name, tapped] :
         {std::pair<const char*, Tap>{"bundle", [&] { return cmain().cpayments->purchaseItem(bundleItem); }},
          {"pack", [&] { return cmain().cpayments->purchasePack(pack); }}}) {
        SCOPED_TRACE(name);
        // Both calls are made before any time passes, as two taps in one frame would be, so the
        // second meets a purchase that has only just begun.
        const Promise<> first = tapped();
        const Promise<> second = tapped();
        advance(1000);
        EXPECT_FALSE(shows("did not go through"));
        tapNamed(cmain().lang->t("lib.payments.sheet.buyButton"));
        tapNamed("accept");
        advance(4000);
        EXPECT_FALSE(find("accept")) << "bought twice";
        // The second tap joins the first purchase instead of failing: both promises resolve,
        // although there was one sheet and one payment.
        EXPECT_TRUE(first.resolved() && second.resolved());
    }
    // The bundle and the money pack bring 550 each. A doubled purchase would give at least 1650.
    EXPECT_EQ(me().premium(), 1100u);
    EXPECT_EQ(city().money() - money, pack->content.front()["money"].toNumber());
}

TEST_F(ShopJourney, GemsSpentBeforeTheNewsOfACreditArriveStaySpent)
{
    start();
    grant({.premium = 300});
    // The club buys gems on another device, and this one spends some of its own before it hears of them.
    test::TestClient other(server.url(), {{"c", me().c}});
    Record order = Json::parse(other.post("/store/sign", {{"productId", bundle}})).record();
    order.set("key", "local-" + other.id());
    other.post(verification, order);
    // On the server the club now has 300 + 550 = 850, while this device still counts 300 and
    // spends from those.
    openBank();
    tapNamed("bundle.heals");
    tapNamed("confirm");
    advance(2000);
    ASSERT_TRUE(advanceUntil([&] { return shows("Thank you!"); }, 10 * MINUTE));
    tapNamed("accept");
    advance(4000);
    const double server = other.login()["premium"].toNumber();
    // Anything below 850 shows that the server has counted the spending too. The device must agree
    // with it, neither giving back what was spent nor losing the credit.
    EXPECT_LT(server, 850);
    EXPECT_EQ(me().premium(), server);
    restart();
    EXPECT_EQ(me().premium(), server);
}

TEST_F(ShopJourney, TheStoresSheetsTakeTheBackKeyBeforeTheGame)
{
    start();
    // Opens the shop dialog for want of premium, so that the store's sheet then lies over one of
    // the game's own dialogs.
    cmain().ccity->ccurrencies->usePremium(5000, false);
    advance(1500);
    tapNamed(bundle);
    advance(500);
    // One press closes one layer: the sheet first, and only the second press the dialog under it.
    pressKey(Key::escape);
    advance(1000);
    EXPECT_FALSE(find("Buy")) << "the purchase sheet is still open";
    EXPECT_TRUE(find("shop")) << "the key reached the dialog under the sheet";
    pressKey(Key::escape);
    advance(1000);
    EXPECT_FALSE(find("shop"));

    const auto linked = game().server->authentificator->linkFacebook(true);
    advance(500);
    screenshot("sign-in-sheet");
    pressKey(Key::back);
    advance(1000);
    // Leaving the sign-in sheet rejects the linking, so its caller is not left waiting.
    EXPECT_TRUE(linked.rejected());

    sendHelicopter(true);
    advance(5000);
    tap(get("helicopter").localToGlobal({}));
    tapNamed("accept");
    advance(1000);
    EXPECT_TRUE(find("placard"));
    // Closes the video before its end. The key stops there: the game does not ask about leaving,
    // and no premium is paid.
    pressKey(Key::back);
    advance(1000);
    EXPECT_FALSE(find("placard"));
    EXPECT_FALSE(shows("Press again to exit."));
    EXPECT_EQ(me().premium(), 0u);
}

TEST_F(ShopJourney, RemindersFollowTheClubsTimersAndTheSwitch)
{
    start();
    grant({.money = 1000});
    auto planned = reminders();
    // Reminders are given in minutes from now, so a day is 1440 and a week 10080. With money for a
    // building and no work under way, the builders' reminder comes after one minute.
    EXPECT_EQ(planned["1d"], 24 * 60);
    EXPECT_EQ(planned["7d"], 7 * 24 * 60);
    EXPECT_EQ(planned["buildingNotStarted"], 1);

    CPush& push = *cmain().cpush;
    const auto followed = [&](double minutes) {
        return std::make_shared<Auction>(Auction{.endTime = clock.wallTime() + minutes * MINUTE, .followed = true});
    };
    // The reminder comes five minutes before an auction ends: the one ending in 20 gives 15. The
    // one ending in 6 is too near to be announced, and the one in 40 is later than the nearest
    // that can be.
    push.updateAuction({followed(6), followed(20), followed(40)});
    EXPECT_EQ(reminders()["auction"], 15);
    push.updateAuction({followed(6)});
    EXPECT_FALSE(reminders().contains("auction"));

    // Switching off also withdraws what was already planned.
    push.setEnabled(false);
    EXPECT_TRUE(reminders().empty());

    // Two works end in ten and in five minutes, and the earlier one is announced.
    city().buildings[0]->buildingTime = clock.wallTime() + 10 * MINUTE;
    city().buildings[1]->buildingTime = clock.wallTime() + 5 * MINUTE;
    Team& juniors = *me().juniorTeam;
    juniors.leagueLevel = 3;
    juniors.juniorMatchMax = 3;
    // One match of three is there. The next comes in 10 minutes and the one after it 60 minutes
    // later, so all three are back after 70.
    juniors.setJuniorMatchCount(1);
    juniors.juniorNextMatchTime = clock.wallTime() + 10 * MINUTE;
    juniors.juniorNextMatchTimeInit = 60 * MINUTE;
    push.setEnabled(true);
    planned = reminders();
    EXPECT_EQ(planned["1d"], 24 * 60);
    EXPECT_EQ(planned["building"], 5);
    EXPECT_EQ(planned["juniorMatchsFull"], 70);
    EXPECT_FALSE(planned.contains("buildingNotStarted"));
}

TEST_F(ShopJourney, RemindersAreAskedForAndFollowTheBackgroundAndTheLeague)
{
    start();
    CPush& push = *cmain().cpush;
    push.approved = false;
    // Withdraws what the start had planned, so that whatever is found afterwards was planned
    // without the player's leave.
    device().mobileServices.cancelAllNotifications();
    push.updateNotifications();
    EXPECT_TRUE(reminders().empty()) << "nothing is planned before the player allows it";

    const Promise<> declined = push.request();
    advance(1000);
    screenshot("push-request");
    // 27 is the code of Escape. Dismissing the question counts as declining, and the refusal is
    // noted in the member's data.
    pressKey(27);
    advance(1000);
    EXPECT_TRUE(declined.rejected());
    EXPECT_EQ(cmain().member->getMemberData()["pushDeclinedCount"].numberOr(0), 1);
    EXPECT_FALSE(push.approved);
    const Promise<> accepted = push.request();
    tapNamed("accept");
    advance(1000);
    EXPECT_TRUE(accepted.resolved());
    EXPECT_TRUE(push.approved);
    EXPECT_EQ(reminders()["1d"], 24 * 60);

    // Going to the background plans the idle builders' reminder afresh; coming back plans everything from the timers.
    device().mobileServices.cancelAllNotifications();
    // An inactive window stands for the game in the background. Everything was withdrawn just
    // before, so the list shows what this step alone plans.
    window.setActive(false);
    EXPECT_EQ(reminders(), (std::map<std::string, long>{{"buildingNotStarted", 1}}));
    Team& team = *me().team;
    team.league = std::make_shared<League>();
    team.league->local = true;
    team.juniorMatchMax = 3;
    // Two attempts of three are there, so the last one, due in 20 minutes, makes them full.
    team.setJuniorMatchCount(2);
    team.juniorNextMatchTime = clock.wallTime() + 20 * MINUTE;
    window.setActive(true);
    auto planned = reminders();
    EXPECT_EQ(planned["leagueMatchFull"], 20);
    EXPECT_EQ(planned["7d"], 7 * 24 * 60);

    // With all three back there is nothing left to wait for, even though the time of the next
    // attempt is still set.
    team.setJuniorMatchCount(3);
    push.updateNotifications();
    EXPECT_FALSE(reminders().contains("leagueMatchFull")) << "all attempts are back";
}

TEST_F(ShopJourney, RemindersSwitchedOffWhileTheSaveFailsStayOffAfterTheNextLogin)
{
    test::FaultyNetwork network{server.url(), 1, 1, clock, 0};
    network.enable(false);
    start({.host = network.url()});
    expectError("IOErrorEvent");
    expectError("request.failed");
    // Only the save is broken, so the switch takes effect on the device while the server never
    // hears of it.
    network.breakPath("/rest/save");
    game().ui->showOptions();
    advance(1000);
    tapNamed("lib.options.push.enabled");
    advance(10'000);
    EXPECT_TRUE(reminders().empty());
    // Reads the switch from the server's own copy of the member, not from the device.
    const auto stored = [this] {
        bool disabled = false;
        server.editMember(me().memberId, [&](auto&, auto& member) { disabled = member.data["pushDisabled"].truthy(); });
        return disabled;
    };
    ASSERT_FALSE(stored()) << "the save has failed";

    network.breakPath("/rest/save", false);
    restart();
    // The login brings a club whose reminders are still on. The choice made here and not yet sent
    // has to win over it.
    EXPECT_FALSE(cmain().cpush->enabled());
    EXPECT_TRUE(reminders().empty()) << "the login does not switch them on again";
    await(game().save());
    EXPECT_TRUE(stored()) << "the next save sends the switch";
}

TEST_F(ShopJourney, RemindersSwitchedOnAgainOnAnotherDeviceAreOnAtTheNextLoginHere)
{
    start();
    // Writes straight into the server's member, as a save from the other device would.
    const auto switchOnTheOtherDevice = [this](bool disabled) {
        server.editMember(me().memberId, [&](auto&, auto& member) { member.data.set("pushDisabled", disabled); });
    };
    // The other device switches the reminders off, and this one only opens the game and closes it.
    switchOnTheOtherDevice(true);
    // The device takes over the server's switch here without a choice of its own. It must not
    // remember it as one, or the next login would keep the reminders off.
    restart();
    ASSERT_FALSE(cmain().cpush->enabled());
    switchOnTheOtherDevice(false);
    restart();
    EXPECT_TRUE(cmain().cpush->enabled()) << "this device changed nothing, and the login brings the club as it is";
    await(game().save());
    // Starts as true, so that the expectation fails if the member was never read.
    bool disabled = true;
    server.editMember(me().memberId, [&](auto&, auto& member) { disabled = member.data["pushDisabled"].truthy(); });
    EXPECT_FALSE(disabled) << "nor does its next save switch them off again";
}

TEST_F(ShopJourney, ALanguageChosenWhileTheSaveFailsIsTheOneTheGameComesBackIn)
{
    test::FaultyNetwork network{server.url(), 1, 1, clock, 0};
    network.enable(false);
    start({.host = network.url()});
    expectError("IOErrorEvent");
    expectError("request.failed");
    network.breakPath("/rest/save");
    game().ui->showOptions();
    advance(1000);
    tapNamed("lib.languages");
    advance(1000);
    const auto& choices = get<ui::InfiniteList<Value>>("choices");
    // The list is asked for the renderer of the German entry by its index, so the tap does not
    // depend on the entry's place.
    tap(*choices.getItemRenderer(choices.indexOf(Value("de"))));
    // The choice reboots the game once its save has ended, here in failure.
    ASSERT_TRUE(advanceUntil([this] { return bootCount() == 2; }, MINUTE));
    ASSERT_TRUE(awaitReady());
    // The save has failed and the server still has the former language, so the reboot has to use
    // the one chosen on the device.
    EXPECT_EQ(game().lang->language(), "de");

    network.breakPath("/rest/save", false);
    restart();
    EXPECT_EQ(game().lang->language(), "de") << "the login does not bring the former language back";
    await(game().save());
    std::string stored;
    server.editMember(me().memberId, [&](auto&, auto& member) { stored = member.data["language"].textOr(); });
    EXPECT_EQ(stored, "de") << "the next save sends the choice";
}

TEST_F(ShopJourney, TheKickOffReminderComesAMinuteAheadAndNotOnceTheMatchIsUnderWay)
{
    start();
    Team& team = *me().team;
    // A league with one match, played at home by the player's team, so that the reminder can only
    // be about it.
    const auto fixture = std::make_shared<Match>();
    fixture->domTeamId = team.teamId;
    team.league = std::make_shared<League>();
    team.league->matchs = {fixture};
    // The player comes back to the game well before the match, just before it (the reminder is shown at once), and
    // while it is being played.
    for (const auto& [minutes, reminder] : {std::pair<double, std::optional<long>>{30, 29}, {-10, {}}, {0.5, {}}}) {
        // A match in 30 minutes is announced in 29. One that began ten minutes ago is not
        // announced, and one in half a minute is too close to plan, so it is shown at once.
        fixture->startTime = clock.wallTime() + minutes * MINUTE;
        // Going to the background and back makes the game plan its reminders from the changed
        // time.
        window.setActive(false);
        window.setActive(true);
        const auto planned = reminders();
        // Turns an absent reminder into an empty optional, so that "none planned" can be compared
        // in the same line as a number.
        EXPECT_EQ(planned.contains("nextProMatch") ? std::optional(planned.at("nextProMatch")) : std::nullopt, reminder)
            << minutes;
        advance(1000);
        EXPECT_EQ(shows("Kick-off!"), minutes > 0 && minutes < 1) << minutes;
    }
}

TEST_F(ShopJourney, TheWorkReminderFollowsTheWorksThatAreLeft)
{
    start();
    setBuildingLevel("main", 2);
    // Two builders and enough money let two works go on side by side, which the order of reminders
    // below needs.
    change([](server::World&, server::Member& member) {
        member.city.builders = 2;
        server::Economy::credit(member, {.money = 5000}, true);
    });
    cmain().tutorial->complete("help");
    cmain().vcui->showStadium();
    VCCity& town = *cmain().vccity;
    // Rounded to whole minutes, as the reminders are. A building without a work counts as 0.
    const auto minutesLeft = [this](std::string_view type) {
        return std::lround(building(type)->remainingTime().value_or(0) / MINUTE);
    };
    // Starts or cancels a work by way of the building's ring of actions. The upgrade is confirmed
    // in its own window, the cancelling in a question.
    const auto act = [&](std::string_view type, std::string_view action) {
        town.select(building(type));
        advance(1000);
        tapNamed("action." + std::string(action));
        tapNamed(action == "upgrade" ? "upgrade" : "accept");
        advance(1000);
        ASSERT_EQ(building(type)->isUpgrading(), action == "upgrade") << type;
    };

    act("main", "upgrade");
    EXPECT_EQ(reminders()["building"], minutesLeft("main"));
    act("main", "cancel");
    auto planned = reminders();
    EXPECT_FALSE(planned.contains("building")) << "a cancelled upgrade announces no level";
    EXPECT_EQ(planned["buildingNotStarted"], 1);

    act("bank", "upgrade");
    act("main", "upgrade");
    // The test rests on the bank's work being the shorter one, so that is made sure of first.
    ASSERT_LT(minutesLeft("bank"), minutesLeft("main"));
    EXPECT_EQ(reminders()["building"], minutesLeft("bank")) << "a longer work begun later waits for its turn";
    act("main", "cancel");
    EXPECT_EQ(reminders()["building"], minutesLeft("bank")) << "the work that goes on keeps its reminder";

    act("main", "upgrade");
    // The bank's level can only rise when its work is over. The reminder must then pass to the
    // stadium's work, which is still going on.
    ASSERT_TRUE(advanceUntil([&] { return building("bank")->level == 2; }, 3 * MINUTE));
    planned = reminders();
    EXPECT_EQ(planned["building"], minutesLeft("main")) << "a finished work hands the reminder on";
    EXPECT_FALSE(planned.contains("buildingNotStarted"));
}

TEST_F(ShopJourney, StadiumLevelFiveUnlocksItsAchievement)
{
    start();
    // Level 4 comes first, to show that the achievement waits for exactly the fifth.
    for (const int level : {4, 5}) {
        setBuildingLevel("main", level);
        advance(1000);
        EXPECT_EQ(device().games.isUnlocked("achievement_stadium_level_5"), level == 5);
    }
}

TEST_F(ShopJourney, AnAccountThatAnotherMemberHoldsIsOnlyLoadedWhenChosen)
{
    start();
    const std::string own = me().memberId;
    // Has no credentials, so it is a new member, which takes the outside account before this one
    // asks for it.
    test::TestClient other(server.url());
    const std::string token = Json::parse(other.post(
        "/identity/token", {{"service", "facebook"}, {"id", "1"}, {"name", "N"}, {"secret", "secret"}}))["token"]
                                  .text();
    other.call("POST /linkService", {{"service", "facebook"}, {"login", "1"}, {"verif", token}});

    // Not awaited at once, because the conflict opens a question that has to be answered first.
    const auto cancelled = game().server->authentificator->link("facebook", "1", token);
    advance(1500);
    screenshot("link-conflict");
    tapNamed("close");
    // Closing the question leaves both members as they were: this device keeps its own, and the
    // account stays with the other.
    EXPECT_FALSE(await(cancelled).resolved());
    EXPECT_EQ(me().memberId, own);
    EXPECT_EQ(other.login()["facebookId"], "1");

    game().server->authentificator->link("facebook", "1", token);
    // The same conflict again, this time answered by loading the other member, which reboots the
    // game.
    tapNamed("load");
    ASSERT_TRUE(advanceUntil([&] { return bootCount() == 2; }));
    // The games service still names the first member, so the boot asks about that account too.
    tapNamed("overwrite");
    ASSERT_TRUE(awaitReady());
    // Only the explicit choice has made this device change to the member that holds the account.
    EXPECT_EQ(me().memberId, other.id());
}

} // namespace
} // namespace fc::game
