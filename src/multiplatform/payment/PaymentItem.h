#pragma once

#include "foundation/meta/JsonFwd.h"
#include "platform/runtime/Value.h"

#include <memory>

namespace fc::inline foundation {
class TimeListener;
}

namespace fc::multiplatform {

/// One thing that real money buys.
struct PaymentItem {
    /// The store listed the item and gave its local price. The store sells no other.
    bool loadedByStore = false;
    /// The store's product id.
    std::string id;
    /// As shown: the configured text, then the store's.
    std::string price;
    unsigned quantity = 0;
    unsigned bonus = 0;
    /// Replaces the bonus during a happy hour.
    unsigned bonusHH = 0;
    /// How often it can be bought; -1 for no limit.
    int uses = -1;
    /// Not a plain currency offer, so the shop leaves it out.
    bool special = false;
    std::string tag;
    double discount = 0;
    std::string image;
    std::string placement;
    bool hidden = false;
    /// Null for an untimed item.
    std::shared_ptr<TimeListener> timeListener;
    std::optional<double> startDate;
    std::optional<double> endDate;
    std::string packName;
    Value packData;
    double priceInCurrency = 0;
    std::string priceCurrencyCode;
    double trackingPrice = 0;
    std::string trackingIsoCurrencyCode;

    static const JsonTable<PaymentItem>& jsonTable();
    /// The copy has a countdown of its own.
    std::shared_ptr<PaymentItem> clone() const;

    bool unique() const { return uses == 1; }
    void setUnique(bool unique) { uses = unique ? 1 : -1; }
    /// Milliseconds left; NaN for an untimed item.
    double time() const;
    void setTime(double milliseconds);
    bool isTimed() const;
    bool isExpired() const;

    /// The number in the price text, whose last separator is the decimal point; NaN when it holds none.
    double getPriceValue() const;
    /// The price text with its number replaced.
    std::string getPriceWithValue(const Value& value) const;
};

using PaymentItems = std::vector<std::shared_ptr<PaymentItem>>;

} // namespace fc::multiplatform
