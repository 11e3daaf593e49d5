#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"
#include "multiplatform/payment/PaymentItem.h"
#include "platform/runtime/Subscription.h"

namespace fc::scene {
class DisplayObject;
}
namespace fc::multiplatform {
class PaymentAPI;
}

namespace fc::minigames {

class Member;
class Pack;
class VMiniGameDialog;

/// The premium currency and all that is bought with real money.
///
/// Nothing is credited from the store's answer. The store has the game server verify the purchase, and the credit comes
/// back as a pushed "payment" message.
class MiniGamePayments : public MiniGameController {
public:
    using Item = std::shared_ptr<multiplatform::PaymentItem>;
    using Packs = std::vector<std::shared_ptr<Pack>>;

    explicit MiniGamePayments(MiniGame& game);

    /// Names the currency to an external shop.
    std::string premiumLangKey = "general.premium";

    /// Called once the configuration is known, and again whenever it changes.
    virtual void init();
    virtual void initAfterConnect();
    void setIAPs(const Value& json);

    /// These two give whether the member can pay, and open the shop if not. `type` and `option` say what for.
    bool checkPremium(unsigned quantity);
    bool consumePremium(unsigned quantity, const std::string& type, const std::string& option = {});
    void earnPremium(unsigned quantity, const std::string& type, const std::string& option = {});

    /// A failure has been shown to the player by the time it rejects. A null item is refused as not loaded.
    Promise<> purchaseItem(const Item& item, const std::string& option = {});
    virtual Promise<> purchasePack(const std::shared_ptr<Pack>& pack);
    /// Finds the store items of the member's packs.
    Promise<Packs> loadPacks();

    /// Fulfils when the shop is on its way in, or has failed to load.
    virtual Promise<> showPayments();
    void showOfferwall();
    /// Whether there is a rewarded video; whether one was watched far enough to be paid for.
    Promise<bool> getVideo(const std::string& placement);
    Promise<bool> showVideo(const std::string& placement);

protected:
    using Object = std::shared_ptr<scene::DisplayObject>;

    virtual void onReceivePacks(const Value& message);
    virtual void onReceiveIAPS(const Value& message);
    virtual void onReceivePayment(const Value& message);
    /// Gives the dialog's button once the dialog has gone.
    virtual Promise<Object> showPurchaseComplete();
    virtual Promise<> showPurchaseCredit(const Value& data, const Object& from);
    virtual void showItems(const multiplatform::PaymentItems& items);

    void onNetworkChanged(bool available);
    /// Sends the purchases that the server has not confirmed once more.
    void replayPurchases();
    /// Polls for the "payment" message, now and a little later.
    Promise<> confirmPurchase();
    Promise<> offerwallItemsReceived();

private:
    Member& me() const;
    multiplatform::PaymentAPI& store() const;
    void changePremium(double change, const std::string& event, const std::string& type, const std::string& option);
    Promise<> sell(const Item& item, const std::string& option);
    Promise<> buy(const Item& item, const std::string& option);
    Promise<> sellPack(const std::shared_ptr<Pack>& pack);
    void withdraw(const multiplatform::PaymentItem& item);

    /// From the moment the shop is asked for until it has gone.
    bool open_ = false;
    /// The purchase under way. A second tap before it has settled, in the same frame, shares it: the store is busy
    /// with the first, and would refuse the second as a failed purchase.
    std::optional<Promise<>> purchasing_;
    Subscription offerwallUpdates_;
    /// The news that an unconfirmed purchase is on its way, while it may be shown.
    std::weak_ptr<VMiniGameDialog> waitingNews_;
};

} // namespace fc::minigames
