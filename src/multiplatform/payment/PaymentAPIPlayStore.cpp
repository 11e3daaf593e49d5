/*
 * Connects the store's billing service to the verification and replay logic of the base class.
 * Purchases leave through startPurchase(), and their outcomes come back as billing signals that
 * end in storeAccepted() or storeRefused(). A price load does two jobs: it writes the store's
 * prices on the items, and it sends purchases that the store still holds to verification again.
 * The billing object is held by reference, must outlive this service, and carries the
 * startReplayed flag from one service to the next.
 */
#include "multiplatform/payment/PaymentAPIPlayStore.h"

#include "foundation/log/Log.h"
#include "multiplatform/ExternalCalls.h"
#include "platform/runtime/Loop.h"

namespace fc::multiplatform {

using extensions::Billing;

namespace {

Log& logger = Log::named("multiplatform.PaymentAPIPlayStore");

constexpr double itemsTimeout = 10000;

} // namespace

PaymentAPIPlayStore::PaymentAPIPlayStore(Billing& billing, const std::string& storeKey)
    : PaymentAPIMobile("mobile_play"), billing_(billing)
{
    if (!billing.isSupported())
        return;

    // The listeners are added before the service starts, so that an early report finds them. A
    // success without purchases counts as cancelled, which settles the pending purchase instead of
    // leaving it waiting.
    billing.signalPurchaseSucceeded.add(this, [this](const Value::List& purchases) {
        if (purchases.empty())
            storeRefused(Err::CANCELLED);
        else
            storeAccepted(purchases.front());
    });
    billing.signalPurchaseFailed.add(this,
                                     [this](const extensions::Failure& failure) { storeRefused(reasonFor(failure)); });
    if (billing.create())
        billing.startBillingService(storeKey);
    // Not at each reboot of the game: a run whose first login failed has made no start's replay yet, and would leave
    // a purchase that waits for its last request unverified until the game is opened again.
    if (billing.startReplayed)
        continueRun();
}

void PaymentAPIPlayStore::checkTransactions(const std::string& serverId, const std::string& memberId)
{
    // The base call comes first because it decides from its own flag whether this is a start's
    // replay. The mark on the billing object only affects services constructed later.
    PaymentAPIMobile::checkTransactions(serverId, memberId);
    billing_.startReplayed = true;
}

Billing& PaymentAPIPlayStore::store() const
{
    if (!billing_.isCreated())
        throw Err(Err::NOT_READY);
    return billing_;
}

Promise<> PaymentAPIPlayStore::checkPurchaseAllowed(const PaymentItem& item)
{
    return item.loadedByStore ? resolved() : rejectedWith(Err::PAYMENT_ITEM_NOT_LOADED);
}

Promise<PaymentItems> PaymentAPIPlayStore::loadItems(PaymentItems wanted)
{
    std::vector<std::string> ids;
    for (const auto& item : wanted)
        ids.push_back(item->id);

    const Deferred<Billing::Catalogue> catalogue;
    catalogue.resolve(askExtension<Billing::Catalogue>(this, [&](auto reply) { store().loadDetails(ids, reply); }));
    Loop::current().after(this, itemsTimeout, [catalogue] { catalogue.reject(Err::PAYMENT_ITEMS_TIMEOUT); });

    // A failure becomes an empty list, so callers see no listed items rather than a rejection.
    return catalogue.promise().then(
        this, [this, wanted](const Billing::Catalogue& answer) { return applyCatalogue(answer, wanted); },
        [](const Err& error) {
            logger.warn("loadItems: failed", error);
            return PaymentItems();
        });
}

// The items are shared pointers and are changed in place, so whoever else holds them sees the new
// prices too. The result follows the store's order. An item that the store did not list keeps its
// configured price.
PaymentItems PaymentAPIPlayStore::applyCatalogue(const Billing::Catalogue& catalogue, const PaymentItems& wanted)
{
    PaymentItems listed;
    for (const Billing::Product& product : catalogue.products) {
        for (const auto& item : wanted) {
            if (item->id != product.id)
                continue;
            item->loadedByStore = true;
            item->priceCurrencyCode = product.currencyCode;
            // The store counts in millionths: 4990000 becomes 4.99.
            item->priceInCurrency = product.priceMicros / 1e6;
            item->price = product.price;
            listed.push_back(item);
        }
    }
    // A product still owned was bought but not consumed yet. Verifying it again gives
    // consumeItem() another chance.
    for (const Value& purchase : catalogue.ownedPurchases)
        replayOwned(purchase);
    return listed;
}

void PaymentAPIPlayStore::startPurchase(const std::string& itemId)
{
    // When store() throws here, purchase() of the base class catches it and refuses the purchase
    // with that error.
    store().purchase(itemId);
}

Err PaymentAPIPlayStore::reasonFor(const extensions::Failure& failure) const
{
    switch (failure.id) {
    case Billing::serviceUnavailable: return isOnline() ? Err::CANCELLED : Err::NETWORK_NOT_CONNECTED;
    case Billing::closedByUser:
    case Billing::itemUnavailable: return Err::CANCELLED;
    // The flag is what isAlreadyOwned() looks for, since the type is the store's free text and
    // cannot be compared.
    case Billing::alreadyOwned: return Err(failure.text, Record{{alreadyOwnedKey, true}});
    default: return failure.text;
    }
}

// The base class removes a purchase from its journal without waiting for this. If consuming fails,
// the next price load has the order verified again, and the server's "already_validated" leads
// back here.
void PaymentAPIPlayStore::consumeItem(const std::string& itemId)
{
    if (itemId.empty())
        return;
    // Nothing depends on the outcome: a product that stays owned comes back with the next price load.
    askExtension(this, [&](auto reply) { store().consume(itemId, reply); })
        .then(
            this, [itemId] { logger.info("consumeItem: ok", itemId); },
            [itemId](const Err& error) { logger.warn("consumeItem: failed", itemId, error); });
}

} // namespace fc::multiplatform
