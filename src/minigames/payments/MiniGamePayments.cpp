/*
 * Sells items and packs through the platform's store, keeps the premium balance, and shows the
 * shop, the offerwall and videos. A purchase runs from purchaseItem or purchasePack through sell,
 * which deals with the errors, to buy, which talks to the store. Paying does not change the
 * balance: confirmPurchase polls the server, and the credit arrives as a "payment" message in
 * onReceivePayment. Both purchase methods share one pending promise, so one purchase runs at a
 * time. The store's signals are connected in initAfterConnect, which needs a known member, as the
 * replay sends the member's id.
 */
#include "minigames/payments/MiniGamePayments.h"

#include "foundation/log/Log.h"
#include "foundation/meta/JsonTable.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameUI.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/payments/Pack.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/server/MiniGameServer.h"
#include "minigames/view/dialogs/VMiniGameDialogMessage.h"
#include "minigames/view/payments/VMiniGamePaymentDialog.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/analytics/AnalyticsAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/network/NetworkAPI.h"
#include "multiplatform/offerwall/OfferWallAPI.h"
#include "multiplatform/payment/PaymentAPI.h"
#include "multiplatform/videos/VideosAPI.h"
#include "platform/runtime/Loop.h"
#include "ui/controls/Button.h"

namespace fc::minigames {

using multiplatform::Payment;
using multiplatform::PaymentItem;
using multiplatform::PaymentItems;

namespace {

Log& logger = Log::named("minigames.MiniGamePayments");

constexpr double secondConfirmationDelay = 3000;
constexpr double videoModalSeconds = 0.5;

} // namespace

MiniGamePayments::MiniGamePayments(MiniGame& game) : MiniGameController(game)
{
    MiniGamePolling& polling = *game.polling;
    // Clearing the three types first lets the handlers below take the place of any that were
    // registered for them before.
    for (const char* type : {"payment", "packs", "iaps"})
        polling.unregister(type);
    polling.registerByType("payment").add(this, [this](const Value& message) { onReceivePayment(message); });
    polling.registerByType("packs", false).add(this, [this](const Value& message) { onReceivePacks(message); });
    polling.registerByType("iaps", false).add(this, [this](const Value& message) { onReceiveIAPS(message); });
}

Member& MiniGamePayments::me() const
{
    return *game.member->me;
}

multiplatform::PaymentAPI& MiniGamePayments::store() const
{
    return *game.external.payment();
}

void MiniGamePayments::init()
{
    if (const std::string url = game.config["paymentUrl"].textOr(); !url.empty())
        store().setPaymentUrl(url);
    // Prices are listed by platform. A game set up for Kongregate uses that list whatever the
    // device is.
    if (const Value& items = game.config["items"]; items.truthy())
        setIAPs(items["prices"][game.config["kongregate"].truthy() ? "kongregate" : game.external.device()->type]);
    if (auto& offerwall = *game.external.offerwall(); offerwall.isAvailable())
        offerwallUpdates_ = offerwall.signalUpdateRequired.add(this, [this] { offerwallItemsReceived(); });
}

// Rebuilds the list in the order of the records but reuses the object of a product that was there
// before, so that a pack or dialog that points to it sees the new data. From a and b, with records
// for b and c, b is kept and updated, c is created and a leaves the list.
void MiniGamePayments::setIAPs(const Value& json)
{
    const PaymentItems former = std::exchange(me().iaps, {});
    for (const Value& record : json.list()) {
        const auto kept = std::ranges::find(former, record["productId"].textOr(), &PaymentItem::id);
        Item item = kept != former.end() ? *kept : std::make_shared<PaymentItem>();
        JSONUtils::fromJSON(*item, record);
        me().iaps.push_back(std::move(item));
    }
    // The store keeps a list of its own, which must change together with the member's.
    store().setItems(json);
}

void MiniGamePayments::initAfterConnect()
{
    store().signalPaymentVerified.add(this, [this](const Payment& payment) {
        logger.info("payment verified:", payment.txn);
        game.external.analytics()->revenue("payment", payment.eurosNETCents(), payment.trackingData());
    });
    store().signalPaymentReceived.add(this, [this](const Payment& payment) {
        logger.info("payment received:", payment.txn);
        confirmPurchase();
    });
    // The replay comes after both listeners are connected, so that they hear of the purchases it
    // settles.
    replayPurchases();
    game.external.network()->signalChanged.add(this, [this](bool available) { onNetworkChanged(available); });
}

void MiniGamePayments::onNetworkChanged(bool available)
{
    if (available)
        replayPurchases();
}

void MiniGamePayments::replayPurchases()
{
    store().checkTransactions(game.serverId(), me().memberId);
}

// A refusal also opens the shop, without waiting for it. With a balance of 5, asking for 5 passes
// and asking for 6 does not.
bool MiniGamePayments::checkPremium(unsigned quantity)
{
    if (me().premium() >= quantity)
        return true;
    showPayments();
    return false;
}

bool MiniGamePayments::consumePremium(unsigned quantity, const std::string& type, const std::string& option)
{
    // This check has to come first, as changePremium makes none and the unsigned balance can't
    // hold a result below zero.
    if (!checkPremium(quantity)) {
        logger.info("consumePremium: not enough", me().premium(), quantity);
        return false;
    }
    // The cast comes before the minus: negating an unsigned 5 would give 4294967291 instead of -5.
    changePremium(-static_cast<double>(quantity), "premium.spend", type, option);
    return true;
}

void MiniGamePayments::earnPremium(unsigned quantity, const std::string& type, const std::string& option)
{
    changePremium(quantity, "premium.earn", type, option);
}

// Changes the balance here at once and tells the server by an action. Spending 3 of 10 passes -3:
// the balance becomes 7, and the action and the analytics both carry -3. The signal comes after
// the balance is set, so listeners read the new one.
void MiniGamePayments::changePremium(double change, const std::string& event, const std::string& type,
                                     const std::string& option)
{
    me().setPremium(toUint32(me().premium() + change));
    const Value opt = option.empty() ? Value() : Value(option);
    game.member->addAction("/premium", {{"type", type}, {"quantity", change}, {"opt", opt}});
    game.external.analytics()->event(event, type, Record{{"quantity", change}, {"opt", opt}});
    me().signalChanged.dispatch();
    logger.info(event, change, "total:", me().premium());
}

Promise<> MiniGamePayments::purchaseItem(const Item& item, const std::string& option)
{
    // While a purchase is pending, a second call gets that purchase's promise and its own item is
    // not bought, so a double tap pays once. The pending one may also be a pack's.
    if (!purchasing_ || purchasing_->completed())
        purchasing_ = sell(item, option);
    return *purchasing_;
}

// Tells the player what went wrong and then rejects in every case, so that callers don't take a
// reported failure for a purchase. A cancelled purchase is passed on without a word. The two
// warnings about a purchase on its way are remembered in waitingNews_, which lets onReceivePayment
// close them when the credit comes.
Promise<> MiniGamePayments::sell(const Item& item, const std::string& option)
{
    game.ui->showLoadingModal();
    return buy(item, option)
        .otherwise(this,
                   [this](const Err& error) {
                       if (error.is(Err::PAYMENT_ITEM_NOT_LOADED)) {
                           game.errors->handleWarning(error);
                           throw error;
                       }
                       if (error.is(Err::CANCELLED))
                           throw error;
                       if (multiplatform::PaymentAPI::isAlreadyOwned(error)) {
                           // The store keeps an earlier purchase of the item until the server has confirmed it.
                           waitingNews_ = game.errors->handleWarning(Err::PAYMENT_ALREADY_OWNED, {},
                                                                     game.lang->t("lib.payments.waiting.title"));
                           replayPurchases();
                       } else if (error.is(Err::PAYMENT_UNCONFIRMED)) {
                           // Paid for, and sent again until the host answers: it has not failed, it is on its way.
                           waitingNews_ =
                               game.errors->handleWarning(error, {}, game.lang->t("lib.payments.waiting.title"));
                       } else {
                           game.errors->handleError(error, game.lang->t("lib.error.payment.failed"));
                       }
                       // Without this the shop would close and the pack would leave the list
                       // although nothing was bought.
                       throw error;
                   })
        .always(this, [this] { game.ui->hideLoadingModal(); });
}

Promise<> MiniGamePayments::buy(const Item& item, const std::string& option)
{
    // An item that was never found becomes a rejection that sell knows, so callers may pass null.
    if (!item)
        return rejectedWith(Err::PAYMENT_ITEM_NOT_LOADED);
    return store()
        .checkPurchaseAllowed(*item)
        .then(this, [this, item,
                     option] { return Promise<>(store().purchase(game.serverId(), me().memberId, item->id, option)); })
        .otherwise(this,
                   [](const Err& error) {
                       // The server credited the order at a request whose reply was lost: the purchase has arrived,
                       // and its news waits for the next poll. It is no failure.
                       if (!multiplatform::PaymentAPI::wasCreditedBefore(error))
                           throw error;
                   })
        .then(this, [this, item] {
            logger.info("purchaseItem: bought", item->id);
            // A unique item can't be bought twice, so it leaves the shop now rather than with the
            // next list from the server.
            if (item->unique())
                withdraw(*item);
            // The money is taken and the server knows of it: any later reply brings the credit.
            return confirmPurchase().otherwise(this,
                                               [](const Err& error) { logger.warn("confirmPurchase: failed", error); });
        });
}

// The item is passed by reference and its id is still read after both lists have let go of it. The
// caller must hold a pointer of its own, as buy does by capturing one.
void MiniGamePayments::withdraw(const PaymentItem& item)
{
    const auto isBought = [&](const Item& other) { return other->id == item.id; };
    std::erase_if(me().iaps, isBought);
    std::erase_if(store().items, isBought);
    store().iaps.erase(item.id);
}

Promise<> MiniGamePayments::purchasePack(const std::shared_ptr<Pack>& pack)
{
    if (!purchasing_ || purchasing_->completed())
        purchasing_ = sellPack(pack);
    return *purchasing_;
}

Promise<> MiniGamePayments::sellPack(const std::shared_ptr<Pack>& pack)
{
    // Another device of the club may have bought the pack, which the server then took off the shelf, while this one
    // still offers it: the store would take the money, and nothing would come. The server says first whether it sells.
    const auto onSale =
        store().mayBuyPack(game.serverId(), me().memberId, pack->name).otherwise(this, [](const Err& error) -> bool {
            // Whatever kept the answer away, the player gets the one error for a failed request,
            // and the store is not asked for money.
            logger.warn("purchasePack: no answer", error);
            throw Err(Err::REQUEST_FAILED);
        });
    // The error handler stands beside the success handler, not after it, so it sees only a failed
    // inquiry. An error from sell has already been shown there and would otherwise be shown twice.
    return game.ui->withLoadingModal(onSale, 0)
        .then(
            this,
            [this, pack](bool sold) -> Promise<> {
                // It must be sell and not purchaseItem: the pending promise is this very pack's,
                // so purchaseItem would hand it back and the purchase would wait for itself.
                if (sold)
                    return sell(pack->item, pack->name);
                std::erase(me().packs, pack);
                me().signalPacksChanged.dispatch();
                game.errors->handleWarning(Err::PAYMENT_PACK_ALREADY_BOUGHT);
                // The warning has told the player already. The rejection keeps the last step from
                // announcing a purchase.
                return rejectedWith(Err::CANCELLED);
            },
            [this](const Err& error) -> Promise<> {
                game.errors->handleError(error, game.lang->t("lib.error.payment.failed"));
                throw error;
            })
        .then(this, [this, pack] {
            std::erase(me().packs, pack);
            pack->signalPurchased.dispatch();
        });
}

// Polls at once and once more after the delay, for news that the server did not have ready the
// first time. The promise covers the first poll only.
Promise<> MiniGamePayments::confirmPurchase()
{
    Loop::current().after(this, secondConfirmationDelay, [this] { game.polling->get(); });
    return game.polling->get();
}

// Adds the credit before the dialog is shown: a balance of 40 and a quantity of 100 give 140 right
// away. A negative quantity counts as 0, so this news can't lower the balance.
void MiniGamePayments::onReceivePayment(const Value& message)
{
    // The news that the purchase is on its way is out of date once it has come.
    if (const auto news = waitingNews_.lock())
        game.ui->hideDialog(*news, true);
    // The record that came with the login holds the credit already.
    const bool offline = message["isOffline"].truthy();
    // The balance that the news carries is the server's when it was written, before the spendings of this device
    // that reached the server later: set as it stands, it would give those gems back, and the server would refuse the
    // next spending. The credit is added to the balance as it is, at once, since any later reply that tells the
    // balance counts it already.
    if (const Value& quantity = message["data"]["quantity"]; !offline && quantity.isNumber())
        me().setPremium(toUint32(me().premium() + std::max(quantity.toNumber(), 0.0)));
    // The message is captured by value, since this runs only when the dialog's promise fulfils.
    // News that came with the login shows the dialog and changes nothing else.
    showPurchaseComplete().then(this, [this, message, offline](const Object& button) {
        if (!offline)
            showPurchaseCredit(message["data"], button);
    });
}

Promise<MiniGamePayments::Object> MiniGamePayments::showPurchaseComplete()
{
    const auto dialog = game.theme().createPaymentCompleteDialog();
    // The theme's dialog must have a button as its first child: the cast is not checked.
    const auto button = std::static_pointer_cast<ui::Button>(dialog->buttons->children().front());
    // The dialog owns the button, so it is captured by reference. A shared pointer would keep both
    // alive for good.
    button->click = {this, [this, &shown = *dialog] { game.ui->hideDialog(shown, true); }};
    game.theme().dialogAutoSize(*dialog);
    game.ui->showDialog(dialog, true);
    return dialog->promise().thenReturn(Object(button));
}

Promise<> MiniGamePayments::showPurchaseCredit(const Value& data, const Object&)
{
    // A credit that names its quantity was counted as it arrived. Only news without one says the balance.
    if (!data["quantity"].isNumber())
        me().setPremium(toUint32(data["premium"].numberOr(me().premium())));
    // For a credit that was added on arrival this is the first signal, so listeners learn of the
    // new balance after the purchase dialog.
    me().signalChanged.dispatch();
    return resolved();
}

Promise<MiniGamePayments::Packs> MiniGamePayments::loadPacks()
{
    std::vector<Promise<>> lookups;
    for (const auto& pack : me().packs) {
        // Packs that have their item are passed over, so calling this again asks only for those
        // still without one.
        if (pack->item)
            continue;
        // A pack that names no product is matched by its price instead.
        const auto found = pack->productId.empty() ? store().getItemByPrice(pack->price, me().iaps)
                                                   : store().getItemByProductId(pack->productId, me().iaps);
        lookups.push_back(found.then(this, [pack](const Item& item) { pack->item = item; }));
    }
    return all(lookups).then(this, [this] { return me().packs; });
}

void MiniGamePayments::onReceivePacks(const Value& message)
{
    logger.info("onReceivePacks:", message);
    // The whole list is replaced, so pointers to earlier packs no longer belong to it.
    me().packs = JSONUtils::read<Packs>(message["data"]);
    if (!message["isOffline"].truthy())
        me().signalPacksChanged.dispatch();
}

void MiniGamePayments::onReceiveIAPS(const Value& message)
{
    logger.info("onReceiveIAPS:", message);
    setIAPs(message["data"]);
    if (!message["isOffline"].truthy())
        me().signalIAPsChanged.dispatch();
}

Promise<> MiniGamePayments::showPayments()
{
    logger.info("showPayments: external", store().isExternal(), "open", open_);
    if (store().isExternal())
        return store().openExternal(game.serverId(), me().memberId, game.lang->t(premiumLangKey)).after(this, [this] {
            confirmPurchase();
        });
    // The flag is set before the items are requested, so a second call during loading does not
    // open a second shop. It is cleared when loading fails or when the dialog hides.
    if (std::exchange(open_, true))
        return resolved();

    game.ui->showLoadingModal();
    // Special items are removed from a copy, as the member's own list must keep them for packs to
    // find.
    PaymentItems offered = me().iaps;
    std::erase_if(offered, [](const Item& item) { return item->special; });
    return store()
        .getItems(std::move(offered))
        .then(this, [this](const PaymentItems& items) { showItems(items); })
        .otherwise(this,
                   [this](const Err& error) {
                       open_ = false;
                       game.errors->handleError(error, game.lang->t("lib.payments.error.items"));
                   })
        .always(this, [this] { game.ui->hideLoadingModal(); });
}

void MiniGamePayments::showItems(const PaymentItems& items)
{
    const auto dialog = game.theme().createPaymentDialog();
    const auto purchase = [this, &shop = *dialog](const Item& item) {
        // The shop closes only after a successful purchase. After a failed or cancelled one it
        // stays open for another choice.
        return purchaseItem(item).then(&shop, [this, &shop] { game.ui->hideDialog(shop, true); });
    };
    Callback<> offerwallFn;
    if (game.external.offerwall()->isAvailable())
        offerwallFn = {this, [this] { showOfferwall(); }};
    dialog->setup({.items = items, .purchaseFn = {this, purchase}, .offerwallFn = offerwallFn});
    // A shop that a warning has covered comes back.
    dialog->signalAddedToStage.add(this, [this] { open_ = true; });
    dialog->signalHide.add(this, [this] { open_ = false; });
    game.ui->showDialog(dialog, true);
}

void MiniGamePayments::showOfferwall()
{
    // Asked again here, since the offerwall may have become unavailable after the shop was built
    // with its button.
    if (!game.external.offerwall()->isAvailable())
        return;
    game.external.analytics()->event("offerwall", "show");
    game.external.offerwall()->open(game.serverId(), me().memberId);
}

Promise<> MiniGamePayments::offerwallItemsReceived()
{
    game.external.analytics()->event("offerwall", "credited");
    // The message from the offerwall brings no amount along, so the member is loaded anew to learn
    // the balance.
    return game.member->reload();
}

// A preloaded video answers at once, without a request to the server.
Promise<bool> MiniGamePayments::getVideo(const std::string& placement)
{
    auto& videos = *game.external.videos();
    return videos.isPreloaded(placement) ? resolvedWith(true)
                                         : videos.getVideos(game.serverId(), me().memberId, placement);
}

Promise<bool> MiniGamePayments::showVideo(const std::string& placement)
{
    logger.info("showVideo:", placement);
    return game.ui->withLoadingModal(getVideo(placement), videoModalSeconds).then(this, [this, placement](bool found) {
        // Having no video is an ordinary outcome: the promise fulfils with false instead of
        // rejecting.
        return found ? game.external.videos()->showVideo(placement) : resolvedWith(false);
    });
}

} // namespace fc::minigames
