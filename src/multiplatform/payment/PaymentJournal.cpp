/*
 * Keeps bought purchases and product options in one persistent record. A purchase is stored under
 * its order id, and an option under a key built from the item id. Both hold() and noteRequest() go
 * through keep(), which adds an order only once; noteLocalCredit() then marks it, and remove()
 * drops it together with its option.
 */
#include "multiplatform/payment/PaymentJournal.h"

#include <algorithm>

namespace fc::multiplatform {

void PaymentJournal::setOption(const std::string& itemId, const std::string& option)
{
    if (option.empty())
        store_.data.erase(optionKey(itemId));
    else
        store_.data.set(optionKey(itemId), option);
    store_.save();
}

Value::List PaymentJournal::purchases() const
{
    Value::List purchases;
    // Options share this record, but as plain strings they have no "data" and are passed over.
    for (const auto& [key, entry] : store_.data.record())
        if (entry["data"].truthy())
            purchases.push_back(entry["data"]);
    return purchases;
}

bool PaymentJournal::holdsProduct(const std::string& itemId) const
{
    return std::ranges::any_of(purchases(), [&](const Value& purchase) { return purchase["itemId"].text() == itemId; });
}

int PaymentJournal::retries(const std::string& orderId) const
{
    return store_.data.has(orderId) ? store_.data[orderId]["retry"].toInt() : -1;
}

bool PaymentJournal::awaitsLocalCredit(const std::string& orderId) const
{
    return store_.data.has(orderId) && !store_.data[orderId]["toRemove"].truthy();
}

void PaymentJournal::hold(const Value& purchase, bool creditsLocally)
{
    if (keep(purchase, creditsLocally))
        store_.save(false);
}

void PaymentJournal::noteRequest(const Value& purchase, bool creditsLocally)
{
    // Must come first, so that the count below starts from a real entry. A second request takes it
    // from 0 to 1.
    keep(purchase, creditsLocally);
    const std::string& orderId = purchase["orderId"].text();
    store_.data.slot(orderId).set("retry", retries(orderId) + 1);
    store_.save(false);
}

// A repeated order keeps its first data, count and mark, even if creditsLocally differs this time.
bool PaymentJournal::keep(const Value& purchase, bool creditsLocally)
{
    const std::string& orderId = purchase["orderId"].text();
    if (store_.data.has(orderId))
        return false;
    // The first request raises the count to 0.
    store_.data.set(orderId, Record{{"retry", -1}, {"data", purchase}, {"toRemove", !creditsLocally}});
    return true;
}

void PaymentJournal::noteLocalCredit(const std::string& orderId)
{
    // The entry stays held, but awaitsLocalCredit() is false from now on.
    store_.data.slot(orderId).set("toRemove", true);
    store_.save(false);
}

void PaymentJournal::remove(const Value& purchase)
{
    // Comes before setOption(), whose save also writes this removal.
    store_.data.erase(purchase["orderId"].text());
    setOption(purchase["itemId"].text(), {});
}

} // namespace fc::multiplatform
