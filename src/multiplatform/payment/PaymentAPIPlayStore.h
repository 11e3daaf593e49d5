#pragma once

#include "multiplatform/payment/PaymentAPIMobile.h"
#include "platform/extensions/Billing.h"

namespace fc::multiplatform {

/// Prices, buys and consumes through the store's billing service.
class PaymentAPIPlayStore : public PaymentAPIMobile {
public:
    /// `storeKey` is the store's public key.
    PaymentAPIPlayStore(extensions::Billing& billing, const std::string& storeKey);

    std::string provider() const override { return "mplay"; }
    Promise<> checkPurchaseAllowed(const PaymentItem& item) override;
    void checkTransactions(const std::string& serverId, const std::string& memberId) override;

protected:
    /// A load that fails lists nothing, so the store is asked again the next time.
    Promise<PaymentItems> loadItems(PaymentItems wanted) override;
    void startPurchase(const std::string& itemId) override;
    void consumeItem(const std::string& itemId) override;

private:
    extensions::Billing& store() const;
    PaymentItems applyCatalogue(const extensions::Billing::Catalogue& catalogue, const PaymentItems& wanted);
    Err reasonFor(const extensions::Failure& failure) const;

    extensions::Billing& billing_;
};

} // namespace fc::multiplatform
