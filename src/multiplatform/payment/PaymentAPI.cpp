/*
 * Holds the part of payments that doesn't depend on a store: the addresses, the price cache, the
 * search for items and the one-time packs. getItems() fills the cache `iaps` through loadItems()
 * and copies prices from it, and both searches build on it. Packs go from setPacks(), which
 * filters them, to purchasePack(), which asks the server's pack page, calls the virtual purchase()
 * and records the pack as bought.
 */
#include "multiplatform/payment/PaymentAPI.h"

#include "foundation/communication/Http.h"
#include "foundation/meta/JsonTable.h"
#include "foundation/utils/LocalData.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/ProductSettings.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Url.h"

namespace fc::multiplatform {

namespace {

/// As long as the game waits for its own server: a host that stalls must not hold the player under the loading modal.
constexpr double packPageTimeout = 5000;

// Items of equal quantity keep their order. The list is taken by value, but its pointers still
// lead to the caller's items.
PaymentItems sortedByQuantity(PaymentItems items)
{
    std::ranges::stable_sort(items, {}, &PaymentItem::quantity);
    return items;
}

} // namespace

PaymentAPI::PaymentAPI() : boughtPacks_(std::make_unique<LocalData>("paymentPacks"))
{
    setHostUrl(defaultHostUrl);
}

PaymentAPI::~PaymentAPI() = default;

// Also resets the payment address, so setPaymentUrl() must come after this call to have an effect.
// The host must end in a slash, since paths are simply appended.
void PaymentAPI::setHostUrl(const std::string& hostUrl)
{
    hostUrl_ = hostUrl;
    paymentUrl_ = hostUrl + "payment/verify";
}

void PaymentAPI::setPaymentUrl(const std::string& url)
{
    if (url.empty())
        throw std::invalid_argument("Invalid url in PaymentAPI");
    // A full web address is kept as it is. Otherwise "/pay/check" and "pay/check" both become the
    // host followed by "pay/check", because one leading slash is dropped.
    paymentUrl_ = Url::isWeb(url) ? url : hostUrl_ + url.substr(url.starts_with('/') ? 1 : 0);
}

void PaymentAPI::setItems(const Value& json)
{
    items = JSONUtils::read<PaymentItems>(json);
}

Promise<> PaymentAPI::openExternal(const std::string&, const std::string&, const std::string&)
{
    return resolved();
}

// Asks the store only about ids that the cache lacks, then updates the caller's own items in place
// and resolves with them sorted by quantity.
Promise<PaymentItems> PaymentAPI::getItems(PaymentItems wanted)
{
    PaymentItems unknown;
    for (const auto& item : wanted)
        if (!iaps.contains(item->id))
            unknown.push_back(item->clone());

    const auto remember = [this](const PaymentItems& listed) {
        for (const auto& item : listed)
            iaps[item->id] = item;
    };
    // If every id is known, a default promise takes the place of the load and the store isn't
    // asked.
    const Promise<PaymentItems> loaded = unknown.empty() ? Promise<PaymentItems>() : loadItems(std::move(unknown));
    // The copying step must wait for `remember`, or the newly loaded prices would not be in the
    // cache yet.
    return loaded.then(this, remember).after(this, [this, wanted = std::move(wanted)] {
        for (const auto& item : wanted) {
            // An item that the store didn't list keeps the values it came with and is still
            // returned.
            if (const auto cached = iaps.find(item->id); cached != iaps.end()) {
                item->loadedByStore = cached->second->loadedByStore;
                item->price = cached->second->price;
                item->priceCurrencyCode = cached->second->priceCurrencyCode;
                item->priceInCurrency = cached->second->priceInCurrency;
            }
        }
        return sortedByQuantity(wanted);
    });
}

Promise<std::shared_ptr<PaymentItem>> PaymentAPI::getItemByProductId(const std::string& productId, PaymentItems among)
{
    return findItem(std::move(among), [productId](const PaymentItem& item) { return item.id == productId; });
}

// The price is looked for in the id, not in the price field: "5" matches an id such as "coins_5"
// or "coins-5". Special items are passed over.
Promise<std::shared_ptr<PaymentItem>> PaymentAPI::getItemByPrice(const std::string& price, PaymentItems among)
{
    return findItem(std::move(among), [price](const PaymentItem& item) {
        return !item.special &&
               (item.id.find("_" + price) != item.id.npos || item.id.find("-" + price) != item.id.npos);
    });
}

Promise<std::shared_ptr<PaymentItem>> PaymentAPI::findItem(PaymentItems among,
                                                           std::function<bool(const PaymentItem&)> matches)
{
    // An external payment is refused before any item is loaded.
    if (isExternal())
        return rejectedWith(Err::NO);
    return getItems(std::move(among)).then(this, [matches = std::move(matches)](const PaymentItems& sorted) {
        // The list is sorted, so among several matches the one with the smallest quantity wins. No
        // match resolves with null rather than failing, so callers must check.
        const auto found = std::ranges::find_if(sorted, [&](const auto& item) { return matches(*item); });
        return found == sorted.end() ? nullptr : *found;
    });
}

// A subclass has to override this; purchasePack() relies on it too.
Promise<Payment> PaymentAPI::purchase(const std::string&, const std::string&, const std::string&, const std::string&)
{
    return rejectedWith(Err::ABSTRACT);
}

void PaymentAPI::setPacks(const Value& json)
{
    packs_ = JSONUtils::read<PaymentItems>(json);
    // Packs are checked at this moment only. One that starts or ends later is judged anew at the
    // next call.
    std::erase_if(packs_, [this](const auto& pack) { return !isOnOffer(*pack); });
}

// The start is included and the end is not: with start 100 and end 200, a pack is on offer at 100
// and no longer at 200. A missing date leaves that side open.
bool PaymentAPI::isOnOffer(const PaymentItem& pack) const
{
    const double now = TimeUtils::now();
    if (boughtPacks_->data.has(pack.id) || (pack.startDate && now < *pack.startDate) ||
        (pack.endDate && now >= *pack.endDate))
        return false;
    // Without a "devices" entry the pack suits every device, but an empty list suits none.
    return !pack.packData.has("devices") ||
           std::ranges::count(pack.packData["devices"].list(), Value(external()->device()->type)) > 0;
}

Promise<Payment> PaymentAPI::purchasePack(const std::string& serverId, const std::string& memberId,
                                          const std::string& packId)
{
    const auto buy = [=, this](bool onSale) {
        return onSale ? purchase(serverId, memberId, packId) : rejectedWith(Err::PAYMENT_PACK_ALREADY_BOUGHT);
    };
    // Runs only after a successful purchase. The saved id makes isOnOffer() refuse the pack in
    // later runs, and removing it from packs_ takes it off the current list.
    const auto markBought = [this, packId](const Payment& payment) {
        boughtPacks_->data.set(packId, true);
        boughtPacks_->save();
        if (const auto pack = std::ranges::find(packs_, packId, &PaymentItem::id); pack != packs_.end())
            packs_.erase(pack);
        return payment;
    };

    // Local payments are switched off while a pack is bought. The earlier setting is put back at
    // the end, whether the purchase succeeded or failed.
    const bool acceptedBefore = std::exchange(acceptLocalPayment, false);
    // The order matters: the page must agree before purchase() is called, and the pack is marked
    // only once that has succeeded. The 0 means no time-out, unlike in mayBuyPack().
    return askPackPage(serverId, memberId, packId, 0)
        .then(this, [](const Value& reply) { return reply.text() == "OK"; })
        .then(this, buy)
        .then(this, markBought)
        .always(this, [this, acceptedBefore] { acceptLocalPayment = acceptedBefore; });
}

// Only asks: the packs and the record of bought ones stay as they are. An unclear reply rejects
// the promise, so callers can tell it from a plain false.
Promise<bool> PaymentAPI::mayBuyPack(const std::string& serverId, const std::string& memberId,
                                     const std::string& packId)
{
    // Only the page's own two answers decide. A proxy's error page or a stalled host says nothing of the pack, which
    // stays on sale: taken for a "no", it would leave the page and be told as bought.
    return askPackPage(serverId, memberId, packId, packPageTimeout).then(this, [](const Value& reply) {
        if (reply.text() != "OK" && reply.text() != "NO")
            throw Err(Err::REQUEST_FAILED);
        return reply.text() == "OK";
    });
}

// Built on the host address, so setPaymentUrl() doesn't affect it. The ids are form-encoded, which
// keeps characters such as & from splitting the query.
Promise<Value> PaymentAPI::askPackPage(const std::string& serverId, const std::string& memberId,
                                       const std::string& packId, double timeout) const
{
    const std::string query = Url::encodeForm({{"serverId", serverId}, {"memberId", memberId}, {"packId", packId}});
    return Http::request("GET", Url::withQuery(hostUrl_ + "payment/pack", query), {}, false, timeout);
}

} // namespace fc::multiplatform
