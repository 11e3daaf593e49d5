#pragma once

#include "platform/extensions/Extension.h"
#include "platform/runtime/Value.h"

namespace fc::extensions {

/// The store's billing service. A purchase is a record of `itemId`, `orderId`, `jsonData` and `signature`, and stays
/// owned until it is consumed.
class Billing : public Extension {
public:
    enum ErrorId {
        closedByUser = -1005,
        serviceUnavailable = 2,
        itemUnavailable = 4,
        internalError = 6,
        alreadyOwned = 7,
        notOwned = 8,
    };

    struct Product {
        std::string id;
        std::string price;
        /// In millionths of the currency.
        double priceMicros = 0;
        std::string currencyCode;
    };

    struct Catalogue {
        std::vector<Product> products;
        Value::List ownedPurchases;
    };

    /// A purchase can outlast the boot that began it, so its answers go to whoever listens by then.
    Signal<const Value::List&> signalPurchaseSucceeded;
    Signal<const Failure&> signalPurchaseFailed;
    /// Whether a payment service of this process has replayed the purchases of its start. A reboot of the game that
    /// follows is no start; one that follows a start whose login failed still has the start's replay to make.
    bool startReplayed = false;

    virtual void startBillingService(const std::string& storeKey) = 0;
    virtual void loadDetails(const std::vector<std::string>& productIds, Reply<Catalogue> reply) = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void consume(const std::string& productId, Reply<> reply) = 0;
};

} // namespace fc::extensions
