#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalBaseAPI.h"
#include "multiplatform/payment/Payment.h"
#include "multiplatform/payment/PaymentItem.h"
#include "platform/runtime/Signal.h"

#include <map>

namespace fc::multiplatform {

/// Sells premium currency and offer items. This portable base knows the items and their prices but has no store.
class PaymentAPI : public ExternalBaseAPI {
public:
    static constexpr const char* alreadyOwnedKey = "alreadyOwned";

    PaymentAPI();
    ~PaymentAPI() override;

    /// Credit a purchase on the device before the server has verified it.
    bool acceptLocalPayment = false;
    /// The configured items.
    PaymentItems items;
    /// The store's answers by product id.
    std::map<std::string, std::shared_ptr<PaymentItem>> iaps;

    /// Whether the store refused a purchase because the player still owns the product from an earlier purchase, which
    /// is not consumed until the server has confirmed it. The refusal's type is the store's own text.
    static bool isAlreadyOwned(const Err& refusal) { return refusal.params()[alreadyOwnedKey].truthy(); }
    /// Whether the server refused the order as one that it credited before: a repeat whose first reply was lost.
    static bool wasCreditedBefore(const Err& refusal) { return refusal.is("already_validated"); }

    /// A verified payment that no purchase() was waiting for.
    Signal<const Payment&> signalPaymentReceived;
    /// Every payment that the server verifies.
    Signal<const Payment&> signalPaymentVerified;

    /// The host of the built-in verification and pack pages, ending in "/".
    void setHostUrl(const std::string& hostUrl);
    /// A bare path is taken on that host, whose port may change from run to run.
    /// Throws std::invalid_argument for an empty address.
    void setPaymentUrl(const std::string& url);
    void setItems(const Value& json);
    /// The code of the store that is sent with each verification.
    virtual std::string provider() const { return {}; }
    bool hhAvailable() const { return happyHour_; }
    void setHH(bool happyHour) { happyHour_ = happyHour; }

    virtual bool isExternal() const { return false; }
    virtual Promise<> openExternal(const std::string& serverId = {}, const std::string& memberId = {},
                                   const std::string& credits = {});

    /// Puts the store's prices on the items and resolves with them sorted by quantity. Never rejects.
    Promise<PaymentItems> getItems(PaymentItems wanted);
    /// Both resolve with null when no item matches.
    Promise<std::shared_ptr<PaymentItem>> getItemByProductId(const std::string& productId, PaymentItems among);
    Promise<std::shared_ptr<PaymentItem>> getItemByPrice(const std::string& price, PaymentItems among);

    /// Sends the purchases that are not verified yet once more.
    virtual void checkTransactions(const std::string& /*serverId*/, const std::string& /*memberId*/) {}
    virtual Promise<> checkPurchaseAllowed(const PaymentItem&) { return resolved(); }
    /// `option` is a label that travels with the verification: the name of a pack.
    virtual Promise<Payment> purchase(const std::string& serverId, const std::string& memberId,
                                      const std::string& itemId, const std::string& option = {});

    const PaymentItems& packs() const { return packs_; }
    /// Keeps the packs that are on offer now, on this device, and were not bought yet.
    void setPacks(const Value& json);
    Promise<PaymentItems> getPacks() { return getItems(packs_); }
    Promise<Payment> purchasePack(const std::string& serverId, const std::string& memberId, const std::string& packId);
    /// Whether the member may buy the pack now: another of his devices may have bought it. Rejects when the page gives
    /// neither answer.
    virtual Promise<bool> mayBuyPack(const std::string& serverId, const std::string& memberId,
                                     const std::string& packId);

protected:
    /// Asks the store about the items and resolves with those that it lists.
    virtual Promise<PaymentItems> loadItems(PaymentItems wanted) { return resolvedWith(std::move(wanted)); }
    const std::string& paymentUrl() const { return paymentUrl_; }

private:
    Promise<std::shared_ptr<PaymentItem>> findItem(PaymentItems among, std::function<bool(const PaymentItem&)> matches);
    bool isOnOffer(const PaymentItem& pack) const;
    /// The pack page's answer, "OK" when the pack is on sale. A time-out of 0 milliseconds is none.
    Promise<Value> askPackPage(const std::string& serverId, const std::string& memberId, const std::string& packId,
                               double timeout) const;

    std::string paymentUrl_;
    std::string hostUrl_;
    PaymentItems packs_;
    std::unique_ptr<LocalData> boughtPacks_;
    bool happyHour_ = false;
};

} // namespace fc::multiplatform
