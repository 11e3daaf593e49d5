/*
 * Follows a purchase from the store's sheet to the server's credit, and through the ways in which
 * that can be interrupted. A purchase is signed by the host, written to a journal on disk, sent
 * for verification and finally consumed at the store, so journal, store and request count together
 * tell how far it got. checkTransactions replays what the journal holds, and getItems makes the
 * store report what it still owns. restart stands for a new process and reboot for a new facade in
 * the same one, a difference that the limits on requests depend on.
 */
#include "multiplatform/payment/PaymentAPI.h"
#include "foundation/meta/JsonTable.h"
#include "multiplatform/ServicesFixture.h"
#include "multiplatform/analytics/AnalyticsAPI.h"
#include "platform/runtime/NamedStore.h"

namespace fc::test {

namespace {

const std::string product = "club.mplay_4.99usd";

struct PaymentTest : ServicesFixture {
    PaymentTest()
    {
        // Each signing yields a fresh order id, so tests can name the journal entry of the latest
        // purchase from the counter.
        host.on("/store/sign", [this](const auto&) {
            const std::string order = "order" + std::to_string(++orders);
            return json(Record{{"orderId", order}, {"signedData", "signed-" + order}, {"signature", "seal-" + order}});
        });
        serveVerification();
        standIns().billing.purchaseOutcome = Outcome::succeed;
    }

    // Credits signed data once and answers a repeat with "already_validated", so a double credit
    // would show. Tests call it again to end an outage; the set of credited purchases is kept
    // across those calls.
    void serveVerification()
    {
        host.on("/payment/verify", [this](const TestHttpServer::Request& request) {
            // Taken while the request is being answered, which proves that the purchase was on
            // disk before it was sent.
            journalAtRequest = NamedStore::read("payments");
            if (!credited.insert(request.fields["signedData"].text()).second)
                return json(Record{{"error", "already_validated"}});
            return json(Record{{"amount", 550}, {"eurosNET", 2.5}});
        });
    }

    PaymentAPI& payment() const { return *external->payment(); }
    Promise<Payment> buy(const std::string& option = {}) const
    {
        return payment().purchase("s1", "42", product, option);
    }
    Record lastVerification() const { return host.requests("/payment/verify").back().fields; }

    Record journal()
    {
        advance(20);
        return NamedStore::read("payments");
    }

    // The price "5" differs from the store's, the second item is unknown to the store, and the
    // third is special. Sorted by the facade, they come back as special, unlisted and product.
    static PaymentItems items()
    {
        return JSONUtils::read<PaymentItems>(Json::parse(R"([
            {"id": "club.mplay_4.99usd", "price": "5", "quantity": 500, "bonus": 50},
            {"id": "unlisted", "price": "1", "quantity": 100},
            {"id": "club.mplay_player_4.99usd", "special": true}])"));
    }

    int orders = 0;
    std::set<std::string> credited;
    Record journalAtRequest;
};

TEST(PaymentItemTest, ReadsAndReplacesTheNumberOfAPrice)
{
    // The last separator is taken as the decimal one: "1.234,50 €" and "$1,234.50" both give
    // 1234.5, and a lone comma makes "1,234" the number 1.234. Plain and no-break spaces between
    // digits are skipped, and a trailing minus negates.
    const std::pair<const char*, double> prices[] = {
        {"$4.99", 4.99},      {"4,99 €", 4.99},          {"1.234,50 €", 1234.5}, {"$1,234.50", 1234.5},
        {"1 234,50", 1234.5}, {"1\u00A0234,50", 1234.5}, {"1,234", 1.234},       {"5-", -5}};
    for (const auto& [price, value] : prices)
        EXPECT_EQ(PaymentItem{.price = price}.getPriceValue(), value) << price;
    // Without a digit the value is NaN, not zero, so such an item cannot pass for a free one.
    EXPECT_TRUE(std::isnan(PaymentItem{.price = "Free"}.getPriceValue()));
    // Only the number is replaced, rounded to two decimals; the text on both sides stays.
    EXPECT_EQ(PaymentItem{.price = "US$ 4.99 each"}.getPriceWithValue(9.984), "US$ 9.98 each");
}

TEST_F(PaymentTest, PricesComeFromTheStoreAndAFailedLoadIsNotCached)
{
    standIns().billing.detailsOutcome = Outcome::silent;
    const auto timedOut = payment().getItems(items());
    // The store never answers, and the load gives up after 10 seconds. It still resolves with the
    // items, but they cannot be bought, and the next getItems asks the store again.
    advance(10001);
    EXPECT_EQ(outcome(payment().checkPurchaseAllowed(*result(timedOut)[2])), "payment.itemNotLoaded");

    standIns().billing.detailsOutcome = Outcome::natural;
    const PaymentItems priced = result(payment().getItems(items()));
    EXPECT_TRUE(priced[0]->special);
    EXPECT_FALSE(priced[1]->loadedByStore);
    EXPECT_EQ(priced[2]->price, "$4.99");
    EXPECT_EQ(priced[2]->priceInCurrency, 4.99);
    EXPECT_EQ(outcome(payment().checkPurchaseAllowed(*priced[2])), "resolved");

    EXPECT_EQ(result(payment().getItemByPrice("4.99", items()))->id, product);
    // No match is a null item and not a failure, so callers must check for it.
    EXPECT_EQ(result(payment().getItemByPrice("1.99", items())), nullptr);
}

TEST_F(PaymentTest, APurchaseIsJournalledVerifiedAndConsumed)
{
    standIns().billing.purchaseOutcome = Outcome::natural;
    // The option holds characters that separate form fields, and has to reach the server
    // unchanged.
    const auto bought = buy("big & bold=1");
    // One purchase at a time: a second one is refused while the sheet of the first is open.
    EXPECT_EQ(outcome(buy()), "notReady");
    advance(400);
    EXPECT_TRUE(shows("no real money"));
    screenshot("purchase-sheet");
    choose("Buy");

    EXPECT_EQ(result(bought).amount, 550);
    EXPECT_EQ(journalAtRequest["order1"]["retry"], 0);
    const Record sent = lastVerification();
    EXPECT_EQ(sent["key"], "s1-42");
    EXPECT_EQ(sent["provider"], "mplay");
    EXPECT_EQ(sent["option"], "big & bold=1");
    EXPECT_EQ(sent["signature"], "seal-order1");
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(standIns().billing.owned().empty());

    // The tracking data of a purchase goes to analytics, but its signature, signed data and device
    // id must stay out of the log.
    external->analytics()->revenue("payment", 250, bought.value().trackingData());
    EXPECT_EQ(logged("seal-order1") + logged("signed-order1") + logged(sent["deviceId"].text()), 0);
}

TEST_F(PaymentTest, APurchaseSurvivesAnOutageAndARestartAndIsCreditedOnce)
{
    payment().setPaymentUrl("http://127.0.0.1:1/payment/verify");
    // The store took it: the player is told that it is on its way, and the transport's text goes to the log.
    EXPECT_EQ(outcome(buy("starter")), "payment.unconfirmed");
    EXPECT_EQ(logged("seal-order1"), 0);

    restart();
    payment().setPaymentUrl("/payment/verify");
    int received = 0;
    payment().signalPaymentReceived.add(this, [&] { ++received; });
    // The journal and the store's list of owned purchases both bring the order back.
    payment().checkTransactions("s1", "42");
    payment().getItems(items());
    settle();

    // Two sources bring the order back, yet it is sent once and announced once.
    EXPECT_EQ(received, 1);
    EXPECT_EQ(host.requests("/payment/verify").size(), 1);
    EXPECT_EQ(lastVerification()["option"], "starter");
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(standIns().billing.owned().empty());
}

TEST_F(PaymentTest, OnlyAnAcceptedPurchaseLeavesTheJournal)
{
    // Each case holds the reply, the failure that the buyer gets, and whether the purchase stays
    // in both the journal and the store. "already_validated" is the one error that clears it,
    // because the server has credited it before.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"({"error":"already_validated"})", "already_validated", false},
        {R"({"error":"payment.invalidReceipt"})", "payment.invalidReceipt", true},
        // Nothing of these is the server's credit or its refusal: the store's purchase is kept until one comes.
        {"{}", "payment.unconfirmed", true},
        {R"({"message":"Bad Gateway"})", "payment.unconfirmed", true},
        {R"({"data":[1,"?"]})", "payment.unconfirmed", true},
        {R"({"amount":550,"eurosNET":"?"})", "payment.unconfirmed", true},
        {"null", "payment.unconfirmed", true},
        // The server could not take it now, and kept nothing of it.
        {R"({"error":"serverIsLoading"})", "payment.unconfirmed", true},
        {R"({"error":{"message":"serverCannotSave"}})", "payment.unconfirmed", true},
        {R"({"error":"unknownError"})", "payment.unconfirmed", true}};
    for (const auto& [reply, failure, kept] : cases) {
        host.serve("/payment/verify", reply);
        EXPECT_EQ(outcome(buy()), failure);
        EXPECT_EQ(journal().has("order" + std::to_string(orders)), kept) << reply;
        EXPECT_EQ(standIns().billing.owned().has(product), kept) << reply;
        // Frees the product at the store, which would otherwise refuse the next case's purchase as
        // already owned.
        standIns().billing.consume(product, {});
        settle();
    }
}

// The purchase itself sends one request and ten later starts send one each, which makes 11. The
// start after those gives up: it empties the journal and consumes the purchase without another
// request, and the remaining starts find nothing.
TEST_F(PaymentTest, APurchaseIsGivenUpAfterElevenRequests)
{
    host.serve("/payment/verify", "<html>Bad gateway</html>", 502);
    buy("starter");
    for (int start = 0; start < 15; ++start) {
        settle();
        restart();
        payment().checkTransactions("s1", "42");
    }
    EXPECT_EQ(host.requests("/payment/verify").size(), 11);
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(standIns().billing.owned().empty());
}

TEST_F(PaymentTest, ReplaysWithinASessionKeepTheLastRequestForAStartWhichAloneGivesThePurchaseUp)
{
    host.serve("/payment/verify", "<html>Bad gateway</html>", 502);
    // The start's replay, which finds nothing yet.
    payment().checkTransactions("s1", "42");
    buy();
    // As at every return of the network, or every tap on the purchase that the store still holds. Each opening of
    // the bank asks the store again for the item that it did not list, and the store lists the purchase it holds.
    for (int replay = 0; replay < 15; ++replay) {
        settle();
        payment().checkTransactions("s1", "42");
        settle();
        payment().getItems(items());
    }
    settle();
    // One request from the purchase and nine replays; the other calls send nothing, because the
    // eleventh request is reserved for a new start.
    EXPECT_EQ(host.requests("/payment/verify").size(), 10);
    EXPECT_TRUE(journal().has("order1"));
    EXPECT_TRUE(standIns().billing.owned().has(product));
    // A reboot of the game after an error goes on with the same run.
    for (int boot = 0; boot < 2; ++boot) {
        reboot();
        payment().checkTransactions("s1", "42");
        settle();
    }
    EXPECT_EQ(host.requests("/payment/verify").size(), 10);
    EXPECT_TRUE(standIns().billing.owned().has(product));

    // A real restart may use the reserved request. Its failure still leaves the purchase in place;
    // the following start is the one that gives it up.
    restart();
    payment().checkTransactions("s1", "42");
    settle();
    EXPECT_EQ(host.requests("/payment/verify").size(), 11);
    EXPECT_TRUE(standIns().billing.owned().has(product));
    restart();
    payment().checkTransactions("s1", "42");
    settle();
    EXPECT_EQ(host.requests("/payment/verify").size(), 11);
    EXPECT_TRUE(journal().empty());
}

// A reply to the verification, and whether a second request is expected within 11 seconds of it.
struct VerificationReply {
    const char* body;
    int status;
    bool sentAgain;
};

struct PaymentReplyTest : PaymentTest, testing::WithParamInterface<VerificationReply> {};

TEST_P(PaymentReplyTest, AVerificationThatGetsNoAnswerIsSentAgainLaterUntilOneComes)
{
    const auto& [body, status, sentAgain] = GetParam();
    host.serve("/payment/verify", body, status);
    buy();
    settle();
    // The first repeat is due after 10 seconds: at 9 there must be none yet, and at 11 it has gone
    // out if the reply was no answer.
    advance(9000);
    EXPECT_EQ(host.requests("/payment/verify").size(), 1);
    advance(2000);
    EXPECT_EQ(host.requests("/payment/verify").size(), sentAgain ? 2 : 1);
}

// The status counts as well as the body: a well-formed credit sent with 503 is not accepted. A
// refusal with 200 is a real answer, and repeating the request would change nothing.
INSTANTIATE_TEST_SUITE_P(Replies, PaymentReplyTest,
                         testing::Values(VerificationReply{"<html>Bad gateway</html>", 502, true},
                                         VerificationReply{R"({"message":"Bad Gateway"})", 502, true},
                                         VerificationReply{R"({"amount":550,"eurosNET":2.5})", 503, true},
                                         VerificationReply{R"({"data":[1,"?"]})", 200, true},
                                         VerificationReply{R"({"error":"serverIsLoading"})", 200, true},
                                         VerificationReply{"null", 200, true},
                                         VerificationReply{R"({"error":"payment.invalidReceipt"})", 200, false}));

TEST_F(PaymentTest, RepliesWithoutAnswerAreSpacedAndKeepHalfThePurchasesRequestsForLaterStarts)
{
    host.serve("/payment/verify", "<html>Bad gateway</html>", 502);
    buy();
    settle();
    // The waits double: 10 seconds to the second request, then 20 to the third. The steps of
    // 10001, 10000 and 10001 ms stop just before and just after these limits.
    advance(10001);
    EXPECT_EQ(host.requests("/payment/verify").size(), 2);
    advance(10000);
    EXPECT_EQ(host.requests("/payment/verify").size(), 2) << "the second replay waits twice as long";
    advance(10001);
    EXPECT_EQ(host.requests("/payment/verify").size(), 3);

    // However long the outage lasts, the tries of one session leave half of the purchase's requests to the replays
    // of later starts and network returns, so that a long outage alone never gives a paid purchase up.
    advance(2 * 3600 * 1000);
    // The purchase's own request and five repeats; the two hours would have room for more.
    EXPECT_EQ(host.requests("/payment/verify").size(), 6);
    // Each start adds a single request, however long it runs: 6 + 5 = 11. The purchase is still
    // kept after the last of them, and the next start gives it up without sending.
    for (int start = 0; start < 5; ++start) {
        restart();
        payment().checkTransactions("s1", "42");
        settle();
        advance(3600 * 1000);
    }
    EXPECT_EQ(host.requests("/payment/verify").size(), 11);
    EXPECT_TRUE(journal().has("order1"));
    restart();
    payment().checkTransactions("s1", "42");
    settle();
    EXPECT_EQ(host.requests("/payment/verify").size(), 11);
    EXPECT_TRUE(journal().empty());
}

TEST_F(PaymentTest, ADeviceWithoutANetworkSpendsNoneOfAPurchasesRequestsUntilItIsBack)
{
    using Type = extensions::MobileServices::NetworkType;
    host.serve("/payment/verify", "<html>Bad gateway</html>", 502);
    buy();
    settle();
    // The repeat that was due after 10 seconds must wait for the network instead of being spent on
    // a certain failure.
    standIns().mobileServices.setNetworkType(Type::none);
    advance(3 * 3600 * 1000);
    EXPECT_EQ(host.requests("/payment/verify").size(), 1) << "tries were sent without a network";

    serveVerification();
    standIns().mobileServices.setNetworkType(Type::cellular);
    // Once the network is back the waiting repeat goes out within 10 seconds, with no new start
    // and no call to checkTransactions.
    advance(10001);
    EXPECT_EQ(host.requests("/payment/verify").size(), 2);
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(standIns().billing.owned().empty());
}

TEST_F(PaymentTest, AShopOnAnExternalPageFindsNoItemAndSaysFalse)
{
    struct ExternalShop : PaymentAPI {
        bool isExternal() const override { return true; }
    } shop;
    // The reason is read without letting anything run first, so the refusal has to be there as
    // soon as the call returns.
    EXPECT_EQ(shop.getItemByProductId(product, items()).reason().message, Err::NO);
    EXPECT_EQ(shop.getItemByPrice("4.99", items()).reason().message, Err::NO);
}

TEST_F(PaymentTest, PriceLoadsBeforeTheLoginUseUpNoneOfAPurchasesRequests)
{
    host.serve("/payment/verify", "down", 500);
    buy();
    settle();
    serveVerification();
    // Each boot loads the prices before it logs in, and the store lists the purchase that it still owns.
    for (int boot = 0; boot < 12; ++boot) {
        reboot();
        payment().getItems(items());
        settle();
    }
    EXPECT_EQ(host.requests("/payment/verify").size(), 1);
    // The count covers replays and not the first request, which did go out and fail.
    EXPECT_EQ(journal()["order1"]["retry"], 0);

    int received = 0;
    payment().signalPaymentReceived.add(this, [&] { ++received; });
    payment().checkTransactions("s1", "42");
    settle();
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(journal().empty());
}

// The same order is wanted twice at once: by a replay in flight and by a new purchase that the
// store answers with the old order. The second must join the running replay instead of sending its
// own request.
TEST_F(PaymentTest, APurchaseThatTheStoreReportsDuringItsReplayWaitsForThatReplay)
{
    host.serve("/payment/verify", "down", 500);
    buy();
    settle();
    // Kept from the journal so that the test can later dispatch it as the store's own message.
    const Value order = journal()["order1"]["data"];
    serveVerification();
    int received = 0;
    payment().signalPaymentReceived.add(this, [&] { ++received; });

    // The host holds its answers back so that the replay stays in flight, and waitsForAnswers is
    // off until they are released, so the clock can move on meanwhile.
    host.hold();
    waitsForAnswers = false;
    payment().checkTransactions("s1", "42");
    advance(100);
    // The store answers the new purchase with the old one, as it may do for a purchase that it never saw consumed.
    standIns().billing.consume(product, {});
    advance(10);
    // The store stays silent of its own accord; the old order dispatched below is its only answer
    // to the new purchase.
    standIns().billing.purchaseOutcome = Outcome::silent;
    const auto bought = buy();
    advance(100);
    standIns().billing.signalPurchaseSucceeded.dispatch({order});
    advance(100);
    host.release();
    waitsForAnswers = true;
    settle();

    EXPECT_EQ(outcome(bought), "resolved");
    // The credit goes to the buyer's promise, so the signal for purchases received outside a
    // purchase must stay quiet. Of the two requests, one is the first failed one and the other the
    // shared replay.
    EXPECT_EQ(received, 0) << "credited twice";
    EXPECT_EQ(host.requests("/payment/verify").size(), 2);
    EXPECT_TRUE(journal().empty());
}

TEST_F(PaymentTest, WithoutADeviceIdThePurchaseFailsAndStays)
{
    // Both sources of a device id fail, and the verification cannot be sent without one. The
    // rejection comes after the 30 seconds of waiting for an id, and the paid order stays in the
    // journal for later.
    standIns().identifiers.advertisingIdOutcome = standIns().identifiers.hardwareIdOutcome = Outcome::fail;
    reboot();
    const auto bought = buy();
    advance(30001);
    EXPECT_TRUE(bought.rejected());
    EXPECT_TRUE(journal().has("order1"));
    EXPECT_TRUE(host.requests("/payment/verify").empty());
}

TEST_F(PaymentTest, ARefusedPackLeavesNoOptionBehindButKeepsAnUnverifiedOne)
{
    standIns().billing.purchaseOutcome = Outcome::cancel;
    EXPECT_EQ(outcome(buy("starter")), "cancelled");
    EXPECT_TRUE(journal().empty());

    standIns().billing.purchaseOutcome = Outcome::succeed;
    host.serve("/payment/verify", "down", 500);
    outcome(buy("starter"));
    // The refused attempt must not overwrite the option of the purchase still waiting, which the
    // replay has to send as "starter".
    EXPECT_EQ(outcome(buy("other")), "This item is already owned.");
    serveVerification();
    payment().checkTransactions("s1", "42");
    settle();
    EXPECT_EQ(lastVerification()["option"], "starter");
}

TEST_F(PaymentTest, StoreErrorsBecomeFailureTypes)
{
    const auto refusedWith = [&](int id) {
        standIns().billing.failure = {"store says no", id};
        return outcome(buy());
    };
    standIns().billing.purchaseOutcome = Outcome::fail;
    EXPECT_EQ(refusedWith(4), "cancelled");
    EXPECT_EQ(refusedWith(2), "cancelled");
    EXPECT_EQ(refusedWith(7), "store says no");
    // The same store error 2 reads as a cancellation with a network and as a missing connection
    // without one, so the network is checked before the failure is named.
    standIns().mobileServices.setNetworkType(extensions::MobileServices::NetworkType::none);
    EXPECT_EQ(refusedWith(2), "network.notConnected");
}

TEST_F(PaymentTest, ALocalCreditIsNotRepeatedByTheServersReply)
{
    payment().items = items();
    // The purchase is credited from the item itself, without waiting for the server: 500 + 50 =
    // 550, and 249.5 is half of 499 cents. The server's later reply is only a confirmation, so
    // "verified" is heard and "received" is not.
    payment().acceptLocalPayment = true;
    std::string heard;
    payment().signalPaymentVerified.add(this, [&] { heard += "verified "; });
    payment().signalPaymentReceived.add(this, [&] { heard += "received "; });

    const Payment credit = result(buy());
    EXPECT_EQ(credit.type, "mobile_play");
    EXPECT_EQ(credit.amount, 550);
    EXPECT_DOUBLE_EQ(credit.eurosNETCents(), 249.5);
    EXPECT_EQ(heard, "verified ");
    EXPECT_TRUE(journal().empty());
}

TEST_F(PaymentTest, APackIsOnOfferInItsWindowOnItsDevicesUntilBought)
{
    const double now = loop.wallTime();
    // The window includes its start and excludes its end: a pack that starts now is on offer, one
    // that ends now is over. The third pack is limited to another device.
    const Value packs =
        Value::List{Record{{"id", product}, {"startDate", now}}, Record{{"id", "over"}, {"endDate", now}},
                    Record{{"id", "ios"}, {"packData", Record{{"devices", Value::List{"ios"}}}}}};
    payment().setPacks(packs);
    ASSERT_EQ(payment().packs().size(), 1);

    host.serve("/payment/pack", "NO");
    EXPECT_EQ(outcome(payment().purchasePack("s1", "42", product)), "payment.packAlreadyBought");
    host.serve("/payment/pack", "OK");
    EXPECT_EQ(outcome(payment().purchasePack("s1", "42", product)), "resolved");
    // The purchase of the pack is remembered beyond the facade, so offering the same list again
    // leaves nothing.
    reboot();
    payment().setPacks(packs);
    EXPECT_TRUE(payment().packs().empty());
}

} // namespace

} // namespace fc::test
