#pragma once

#include "foundation/utils/LocalData.h"

namespace fc::multiplatform {

/// The purchases that the server has not accepted yet, by order, and the option that each product was bought with.
/// It is what lets a purchase survive a failed request or a crash.
class PaymentJournal {
public:
    std::string option(const std::string& itemId) const { return store_.data[optionKey(itemId)].text(); }
    /// An empty option removes the entry.
    void setOption(const std::string& itemId, const std::string& option);

    /// The store's purchase records.
    Value::List purchases() const;
    bool holdsProduct(const std::string& itemId) const;
    /// How often the order has been sent again; -1 when it is not held, or held and never sent.
    int retries(const std::string& orderId) const;
    /// Whether the order is held for a credit on the device that has yet to be made.
    bool awaitsLocalCredit(const std::string& orderId) const;

    /// Keeps the purchase, if it is not held yet, without counting a request. It is on disk when this returns.
    void hold(const Value& purchase, bool creditsLocally);
    /// Counts one more request for the purchase. The count is on disk when this returns.
    void noteRequest(const Value& purchase, bool creditsLocally);
    void noteLocalCredit(const std::string& orderId);
    /// Forgets the purchase and its product's option.
    void remove(const Value& purchase);

private:
    static std::string optionKey(const std::string& itemId) { return "option" + itemId; }
    /// Adds the purchase unless it is held, and says whether it did.
    bool keep(const Value& purchase, bool creditsLocally);

    LocalData store_{"payments"};
};

} // namespace fc::multiplatform
