/*
 * Runs a small store whose prices are read from the product ids and whose purchases are kept in
 * local storage. A purchase passes from purchase() through the player's confirmation to
 * takeOrder(), which has the order signed before recording it, and ends when consume() erases it.
 * startBillingService() has to come first, since it loads the purchases kept earlier and replaces
 * the list in memory.
 */
#include "platform/extensions/standins/BillingStandIn.h"

#include "platform/runtime/Numbers.h"

#include <cmath>

namespace fc::extensions {

namespace {

constexpr const char* purchasesStore = "standInPurchases";

// The price stands between the last underscore and the closing "usd": coins_4.99usd gives "4.99",
// shown as $4.99 and held as 4990000 millionths. Without an underscore, rfind() returns npos,
// which wraps to 0 when 1 is added, so everything before "usd" is read as the price.
std::optional<Billing::Product> findProduct(const std::string& id)
{
    constexpr std::string_view currency = "usd";
    if (!id.ends_with(currency))
        return std::nullopt;
    const std::size_t start = id.rfind('_') + 1;
    const std::string dollars = id.substr(start, id.size() - currency.size() - start);
    const double price = parseNumber(dollars);
    // Written as a negation so that NaN is turned away along with zero and negative prices.
    if (!(price > 0))
        return std::nullopt;
    return Billing::Product{id, "$" + dollars, std::round(price * 1e6), "USD"};
}

} // namespace

void BillingStandIn::startBillingService(const std::string&)
{
    owned_ = readStore(purchasesStore);
}

void BillingStandIn::loadDetails(const std::vector<std::string>& productIds, Reply<Catalogue> reply)
{
    // Ids that name no price are left out of the catalogue without an error. Purchases are read
    // when the answer is given, not when it is asked for.
    const auto list = [this, productIds, reply] {
        Catalogue catalogue;
        for (const std::string& id : productIds)
            if (const auto product = findProduct(id))
                catalogue.products.push_back(*product);
        for (const auto& [id, purchase] : owned_)
            catalogue.ownedPurchases.push_back(purchase);
        reply.succeeded(catalogue);
    };
    answer(detailsOutcome, {.succeed = list, .fail = [this, reply] { reply.failed(failure); }});
}

void BillingStandIn::purchase(const std::string& productId)
{
    const auto product = findProduct(productId);
    if (!product)
        return refuse({"The store does not sell this item.", itemUnavailable});
    if (owned_.has(productId))
        return refuse({"This item is already owned.", alreadyOwned});

    ask(purchaseOutcome,
        {say("lib.payments.sheet.title", "Stand-in store"),
         say("lib.payments.sheet.buy", "Buy this item for <b>" + plain(product->price) + "</b>?",
             Record{{"price", plain(product->price)}}) +
             "<br><br>" + say("lib.payments.sheet.note", "This store is a stand-in:<br>no real money is taken."),
         {say("lib.payments.sheet.buyButton", "Buy"), say("lib.general.cancel", "Cancel")}},
        {.succeed = [this, productId] { takeOrder(productId); },
         .fail = [this] { refuse(failure); },
         .cancel =
             [this] {
                 refuse({"The purchase was cancelled.", closedByUser});
             }});
}

void BillingStandIn::takeOrder(const std::string& productId)
{
    post("store/sign", {{"productId", productId}}, [this, productId](const Value& order) {
        // An order that comes back without a signature fails the purchase and leaves the owned
        // items untouched.
        if (!order["signature"].truthy())
            return refuse({"The store did not answer.", internalError});

        const Value purchase = Record{{"itemId", productId},
                                      {"orderId", order["orderId"]},
                                      {"jsonData", order["signedData"]},
                                      {"signature", order["signature"]}};
        // Recorded and stored before the signal goes out, so a listener that consumes the item
        // straight away finds it owned.
        owned_.set(productId, purchase);
        writeStore(purchasesStore, owned_);
        signalPurchaseSucceeded.dispatch({purchase});
    });
}

void BillingStandIn::refuse(const Failure& reason)
{
    answer(Outcome::fail, {.fail = [this, reason] { signalPurchaseFailed.dispatch(reason); }});
}

void BillingStandIn::consume(const std::string& productId, Reply<> reply)
{
    // Ownership is checked only when this runs, so a scripted failure leaves the item owned.
    const auto release = [this, productId, reply] {
        if (!owned_.erase(productId))
            return reply.failed({"This item is not owned.", notOwned});
        writeStore(purchasesStore, owned_);
        reply.succeeded();
    };
    answer(consumeOutcome, {.succeed = release, .fail = [this, reply] { reply.failed(failure); }});
}

} // namespace fc::extensions
