#pragma once

#include "platform/extensions/Billing.h"
#include "platform/extensions/standins/StandIn.h"

namespace fc::extensions {

/// A store that takes no money. It sells every product whose id ends in its price, such as "_4.99usd", has the host
/// sign each purchase, and keeps what is owned between runs.
class BillingStandIn final : public Billing, StandIn {
public:
    explicit BillingStandIn(const Surroundings& surroundings) : StandIn(*this, surroundings) {}

    bool supported = true;
    Outcome detailsOutcome = Outcome::natural;
    Outcome purchaseOutcome = Outcome::natural;
    Outcome consumeOutcome = Outcome::natural;
    /// The answer to whatever is scripted to fail.
    Failure failure{"The store is not available.", internalError};

    /// The purchases that are not consumed yet, by product id.
    const Record& owned() const { return owned_; }

    bool isSupported() const override { return supported; }
    void startBillingService(const std::string& storeKey) override;
    void loadDetails(const std::vector<std::string>& productIds, Reply<Catalogue> reply) override;
    void purchase(const std::string& productId) override;
    void consume(const std::string& productId, Reply<> reply) override;

private:
    void takeOrder(const std::string& productId);
    void refuse(const Failure& reason);

    Record owned_;
};

} // namespace fc::extensions
