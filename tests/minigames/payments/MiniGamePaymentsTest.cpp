/*
 * Checks how premium is spent, bought and credited, with a scripted store in place of the
 * platform's payments. A purchase goes to the store first, and the new balance then comes from a
 * server message fetched by polling, so the tests script both sides. The fixture prepares the
 * configuration, the account and the store but does not boot, which lets a test add to the account
 * what its login should bring.
 */
#include "minigames/payments/MiniGamePayments.h"

#include "minigames/payments/Pack.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/view/payments/VMiniGameCurrency.h"
#include "minigames/view/payments/VMiniGamePaymentDialog.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/offerwall/OfferWallAPI.h"
#include "multiplatform/offerwall/services/OfferWallService.h"
#include "multiplatform/payment/PaymentAPI.h"
#include "platform/runtime/Json.h"
#include "support/minigames/ScriptedGame.h"

#include <gtest/gtest.h>

#include <set>

namespace fc::test {
namespace {

using namespace minigames;

struct Store : multiplatform::PaymentAPI {
    // Stays in force for every purchase until it is reset or replaced.
    std::optional<Err> failure;
    std::vector<std::string> orders;
    /// The packs that another device has bought.
    std::set<std::string> soldOut;

    Promise<bool> mayBuyPack(const std::string&, const std::string&, const std::string& packId) override
    {
        return resolvedWith(!soldOut.contains(packId));
    }

    Promise<multiplatform::Payment> purchase(const std::string&, const std::string&, const std::string& itemId,
                                             const std::string& option) override
    {
        // The order is noted before the outcome is decided, so refused purchases appear in the
        // list too. A pack's name arrives as the option, as in "star_9.99usd a".
        orders.push_back(itemId + ' ' + option);
        // Without a failure the default promise is returned, which the callers see as a completed
        // purchase.
        return failure ? rejectedWith(*failure) : Promise<multiplatform::Payment>();
    }
};

struct MiniGamePaymentsTest : testing::Test, ScriptedGame {
    std::shared_ptr<Store> store = std::make_shared<Store>();

    MiniGamePaymentsTest()
    {
        // Each item covers one case: big can be bought only once and has a bonus, small is an
        // ordinary one, and star is special, which keeps it out of the shop.
        setConfig(Json::parse(R"({"sharedVersion": 1, "items": {"prices": {"playstore": [
            {"id": "big_4.99usd", "quantity": 500, "bonus": 50, "price": "$4.99", "uses": 1},
            {"id": "small_0.99usd", "quantity": 100, "price": "$0.99"},
            {"id": "star_9.99usd", "price": "$9.99", "special": true}]}}})"));
        account.set("premium", 30);
        // Applied to each game as it is prepared, so a test that assigns its own function must set
        // the store again.
        prepareGame = [this](MiniGame& game) { game.external.setPayment(store); };
    }

    MiniGamePayments& payments() { return *game().payments; }
    bool isShopOpen() { return find<VMiniGamePaymentDialog>() != nullptr; }
    static Value::List pushed(const char* type, Value data)
    {
        return {Record{{"id", 1}, {"type", type}, {"data", data}}};
    }
};

TEST_F(MiniGamePaymentsTest, AShortfallSpendsNothingAndOpensOneShop)
{
    boot();
    EXPECT_FALSE(payments().consumePremium(50, "test"));
    // Both 50 and 31 exceed the balance of 30, so each call asks for the shop; only one may open.
    EXPECT_FALSE(payments().checkPremium(31));
    advance(1000);
    EXPECT_TRUE(shows("+50"));
    EXPECT_FALSE(find("star_9.99usd"));
    // Spending exactly the balance is allowed. It also proves that the refused 50 took nothing; 0
    // plus 7 is then what the label shows.
    EXPECT_TRUE(payments().consumePremium(30, "test"));
    payments().earnPremium(7, "test");
    EXPECT_EQ(get<VMiniGamePremium>().textLabel(), "7");
    screenshot("framework-shop");

    tapNamed("close");
    advance(1500);
    // A second shop opened by the earlier calls would still be found here after the first is
    // closed.
    EXPECT_FALSE(isShopOpen());
}

TEST_F(MiniGamePaymentsTest, APurchaseIsCreditedByTheServersMessage)
{
    boot();
    payments().showPayments();
    // A cancelled purchase leaves the shop open for another choice.
    store->failure = Err::CANCELLED;
    tapNamed("big_4.99usd");
    advance(1000);
    EXPECT_TRUE(isShopOpen());

    store->failure.reset();
    // The message carries the new balance, not an amount to add: 30 plus 500 plus the bonus of 50
    // is 580.
    answer("/polling", {ok(Record{{"polling", pushed("payment", Record{{"premium", 580}})}}), ok()});
    tapNamed("big_4.99usd");
    advance(1500);
    EXPECT_TRUE(shows("lib.payments.complete.text"));
    tapNamed("accept");
    advance(1500);
    EXPECT_EQ(me().premium(), 580u);
    EXPECT_FALSE(isShopOpen());

    payments().showPayments();
    advance(1000);
    EXPECT_TRUE(find("small_0.99usd"));
    EXPECT_FALSE(find("big_4.99usd")) << "it could be bought only once";
}

TEST_F(MiniGamePaymentsTest, APaymentThatCameWithTheLoginIsNotCreditedAgain)
{
    // The balance that comes with the login is already up to date, so the message is shown for
    // acceptance but its 999 is not applied.
    account.set("polling", pushed("payment", Record{{"premium", 999}}));
    boot();
    tapNamed("accept");
    advance(1000);
    EXPECT_EQ(me().premium(), 30u);
}

TEST_F(MiniGamePaymentsTest, APaidPackIsBoughtThoughThePollFailsAndOneWithoutAnItemIsRefused)
{
    // The first pack finds its item by product id and the second by its price, 4.99 matching the
    // item at $4.99. The third names a product that is not on sale and gets no item.
    account.set("polling", pushed("packs", Json::parse(R"([{"name": "a", "productId": "star_9.99usd"},
        {"name": "b", "price": "4.99"}, {"name": "c", "productId": "gone"}])")));
    boot();
    const auto packs = await(payments().loadPacks()).value();
    ASSERT_EQ(packs.size(), 3u);
    ASSERT_TRUE(packs[1]->item);
    EXPECT_EQ(packs[1]->item->id, "big_4.99usd");

    // The store has taken the payment by the time the poll is refused, so the purchase still
    // counts as done and the pack is removed.
    answer("/polling", {refusal("broken")});
    EXPECT_TRUE(await(payments().purchasePack(packs[0])).resolved());
    advance(1000);
    EXPECT_FALSE(shows("payment.failed"));
    EXPECT_EQ(await(payments().purchasePack(packs[2])).reason().message, "payment.itemNotLoaded");
    // The pack without an item was refused before an order reached the store.
    EXPECT_EQ(store->orders, std::vector<std::string>{"star_9.99usd a"});
    EXPECT_EQ(me().packs.size(), 2u);

    // Bought on another device, it is neither sold again nor offered any longer.
    store->soldOut.insert("c");
    EXPECT_TRUE(await(payments().purchasePack(packs[2])).rejected());
    advance(1000);
    EXPECT_TRUE(shows("payment.packAlreadyBought"));
    EXPECT_EQ(store->orders.size(), 1u);
    EXPECT_EQ(me().packs.size(), 1u);
    tapNamed("accept");
    advance(1000);

    // An ordinary refusal by the store, by contrast, is shown to the player as a failure.
    store->failure = "declined";
    payments().purchasePack(packs[1]);
    advance(1500);
    EXPECT_TRUE(shows("payment.failed"));
}

TEST_F(MiniGamePaymentsTest, APurchaseThatTheStoreTookIsNeverToldAsFailed)
{
    boot();
    const auto item = *std::ranges::find(me().iaps, std::string("small_0.99usd"), &multiplatform::PaymentItem::id);
    // Credited at a request whose reply was lost, it has arrived; unanswered by the host, it is on its way.
    const std::tuple<const char*, bool> cases[] = {{"already_validated", true}, {Err::PAYMENT_UNCONFIRMED, false}};
    // In the first case the purchase resolves without any alert. In the second it is rejected, but
    // the player reads that it is unconfirmed, not that it failed, and has that alert to accept.
    for (const auto& [refusal, arrived] : cases) {
        SCOPED_TRACE(refusal);
        store->failure = Err(refusal, Record{{"error", refusal}});
        const Promise<> bought = payments().purchaseItem(item);
        advance(1000);
        EXPECT_EQ(await(bought).resolved(), arrived);
        EXPECT_FALSE(shows("payment.failed"));
        EXPECT_FALSE(shows("already_validated"));
        EXPECT_EQ(shows("payment.unconfirmed"), !arrived);
        if (!arrived)
            tapNamed("accept");
        advance(1000);
    }
}

TEST_F(MiniGamePaymentsTest, TheShopOpensTheOfferWallAndACreditReloadsTheMember)
{
    // Only notes the user ids it is opened with and reports success. The id handed over ends with
    // the member's number, here 7.
    struct Wall : multiplatform::OfferWallService {
        Wall() : OfferWallService("wall") {}
        std::vector<std::string> opened;
        bool open(const std::string& userId) override
        {
            opened.push_back(userId);
            return true;
        }
    };
    const auto wall = std::make_shared<Wall>();
    // Replaces the fixture's function, so the store has to be set here as well.
    prepareGame = [this, wall](MiniGame& game) {
        game.external.setPayment(store);
        const auto offerwall = std::make_shared<multiplatform::OfferWallAPI>();
        // The same name that the service was constructed with.
        offerwall->providers = {"wall"};
        offerwall->addService(wall);
        game.external.setOfferwall(offerwall);
    };
    boot();
    payments().showPayments();
    tapNamed("offerwall");
    ASSERT_EQ(wall->opened.size(), 1u);
    EXPECT_TRUE(wall->opened[0].ends_with("-7")) << wall->opened[0];

    answer("/load", {ok(Record{{"memberId", "7"}, {"premium", 80}})});
    // The signal brings no amount; it makes the member load once, and the balance of 80 comes from
    // that reply.
    wall->signalUpdateRequired.dispatch();
    advance(1000);
    EXPECT_EQ(sent("/load").size(), 1u);
    EXPECT_EQ(me().premium(), 80u);
}

} // namespace
} // namespace fc::test
