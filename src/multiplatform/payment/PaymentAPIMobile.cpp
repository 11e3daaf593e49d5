#include "multiplatform/payment/PaymentAPIMobile.h"

#include "foundation/communication/Http.h"
#include "foundation/log/Log.h"
#include "foundation/meta/JsonTable.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/ExternalCalls.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Url.h"

#include <utility>

namespace fc::multiplatform {

namespace {

Log& logger = Log::named("multiplatform.PaymentAPIMobile");

constexpr int mostRetries = 10;
constexpr double longestReplayDelay = 600000;
// The timed tries of a session may spend no more than this many of a purchase's requests. The rest are left to the
// replays at later starts and network returns, so that an outage of the verification, however long, cannot use up a
// paid purchase's requests within one session and give it up at the next start.
constexpr int mostTimedRetries = mostRetries / 2;
constexpr std::string_view alreadyValidated = "already_validated";

Record proofOf(const Value& purchase)
{
    if (purchase["jsonData"].truthy())
        return {{"signedData", purchase["jsonData"]}, {"signature", purchase["signature"]}};
    if (purchase["userId"].truthy())
        return {{"purchaseToken", purchase["purchaseToken"]}, {"userId", purchase["userId"]}};
    return {{"receipt", purchase["orderId"]}};
}

/// The type of a verification's refusal, which the server gives as a text or as a record of it.
std::string refusalOf(const Value& reply)
{
    const Value& error = reply["error"];
    return error.isRecord() ? error["message"].textOr() : error.textOr();
}

/// The server's answer to a verification is its refusal, or the payment that it credited. Anything else, such as a
/// gateway's record or a reply garbled on the way, says nothing of the purchase: read as an answer without an error,
/// it would have the store's purchase consumed with no credit known.
Value parseReply(const Value& body)
{
    Value reply = Json::parse(body.text());
    const bool refused = !refusalOf(reply).empty();
    if (!reply.isRecord() || (!refused && !reply["eurosNET"].isNumber()))
        throw Err(Err::INVALID_DATA);
    return reply;
}

/// A server that cannot take the purchase now, or failed on it, kept nothing of it, and may credit it when it is
/// sent again. Any other refusal is its word on the purchase.
bool passes(const std::string& refusal)
{
    return Err::isPassingRefusal(refusal) || refusal == Err::UNKNOWN_ERROR;
}

/// The store has taken the purchase, which stays in the journal and is sent again: the player is told that it is on its
/// way, and the parser's or the transport's text goes to the log only.
Err unconfirmed(const Err& cause)
{
    logger.warn("verification unanswered:", cause);
    return Err(Err::PAYMENT_UNCONFIRMED);
}

} // namespace

void PaymentAPIMobile::checkTransactions(const std::string& serverId, const std::string& memberId)
{
    serverId_ = serverId;
    memberId_ = memberId;
    // The replays that follow a start's, at a network's return or at a tap on a purchase that the store still holds,
    // may come any number of times in a session. Were they to spend the last request and give the purchase up, a
    // player tapping it while the verification is down would lose what he paid for in one session: only a start
    // gives a purchase up, and the last request is kept for one.
    const bool atStart = !std::exchange(startReplayed_, true);
    for (const Value& purchase : journal_.purchases()) {
        const std::string& orderId = purchase["orderId"].text();
        const int retries = journal_.retries(orderId);
        if (!atStart && retries >= mostRetries - 1)
            continue;
        if (retries >= mostRetries && !ordersInFlight_.contains(orderId)) {
            logger.warn("checkTransactions: giving up", orderId);
            discard(purchase);
        } else {
            replay(purchase);
        }
    }
}

void PaymentAPIMobile::replayOwned(const Value& purchase)
{
    // The store lists the purchase at each price load, and the bank asks again for any item that it did not list:
    // each opening of the bank would otherwise spend a request, the last one included.
    if (journal_.retries(purchase["orderId"].text()) < mostRetries - 1)
        replay(purchase);
}

Promise<Payment> PaymentAPIMobile::purchase(const std::string& serverId, const std::string& memberId,
                                            const std::string& itemId, const std::string& option)
{
    if (purchasing())
        return rejectedWith(Err::NOT_READY);
    logger.info("purchase:", itemId, option);
    serverId_ = serverId;
    memberId_ = memberId;
    pending_ = Pending{{}, itemId, journal_.option(itemId)};
    saveOption(itemId, option);
    if (const auto failure = attempt([&] { startPurchase(itemId); }))
        storeRefused(*failure);
    return pending_->result.promise();
}

void PaymentAPIMobile::saveOption(const std::string& itemId, const std::string& option)
{
    // An option that no unverified purchase needs is left over from a run that ended at the purchase sheet.
    if (!option.empty() || !journal_.holdsProduct(itemId))
        journal_.setOption(itemId, option);
}

void PaymentAPIMobile::storeAccepted(const Value& purchase)
{
    verifTransaction(purchase, purchasing() ? Waiting(pending_->result) : std::nullopt);
}

void PaymentAPIMobile::storeRefused(const Err& reason)
{
    logger.info("purchase: refused", reason);
    if (!purchasing())
        return;
    // Left in the journal, a pack's name would turn the next plain purchase of the product into that pack.
    journal_.setOption(pending_->itemId, journal_.holdsProduct(pending_->itemId) ? pending_->formerOption : "");
    pending_->result.reject(reason);
}

void PaymentAPIMobile::verifTransaction(const Value& purchase, const Waiting& waiting)
{
    const std::string orderId = purchase["orderId"].text();
    logger.info("verifTransaction:", purchase["itemId"], orderId);
    if (orderId.empty()) {
        discard(purchase);
        if (waiting)
            waiting->reject(Err::UNKNOWN_ERROR);
        return;
    }
    if (const auto flight = ordersInFlight_.find(orderId); flight != ordersInFlight_.end()) {
        // A purchase that the store reports while its order is being verified is settled by that verification.
        // Without it, the purchase and the cover that the game holds over it would wait for good.
        if (waiting && (!flight->second || flight->second->promise().completed()))
            flight->second = waiting;
        return;
    }

    const bool local = acceptLocalPayment && journal_.option(purchase["itemId"].text()).empty();
    // Prices can be loaded before the login, and bring owned purchases with them. Those wait for the replay after
    // it, which is the first request that counts against the purchase.
    if (memberId_.empty()) {
        journal_.hold(purchase, local);
        if (waiting)
            waiting->reject(Err::NOT_READY);
        return;
    }

    journal_.noteRequest(purchase, local);
    ordersInFlight_.emplace(orderId, waiting);
    const auto waiter = [this, orderId] { return ordersInFlight_[orderId]; };
    sendVerification(purchase, local)
        .then(
            this, [this, orderId](const Value& body) { return answerTo(orderId, body); },
            [this, orderId](const Err& error) -> Value {
                awaitAnswer(orderId);
                throw unconfirmed(error);
            })
        .then(this, [=, this](const Value& reply) { onVerified(purchase, reply, local, waiter()); })
        .otherwise(this,
                   [waiter](const Err& error) {
                       logger.warn("verifTransaction: failed", error);
                       if (const Waiting waiting = waiter())
                           waiting->reject(error);
                   })
        .then(this, [this, orderId] { ordersInFlight_.erase(orderId); });

    if (local && journal_.awaitsLocalCredit(orderId))
        creditLocally(purchase, waiting);
}

Promise<Value> PaymentAPIMobile::sendVerification(const Value& purchase, bool local)
{
    Record fields = proofOf(purchase);
    fields.set("key", serverId_ + "-" + memberId_);
    fields.set("productId", purchase["itemId"]);
    const std::string option = journal_.option(purchase["itemId"].text());

    return external()->device()->getDeviceId().then(this, [=, this](const std::string& deviceId) -> Promise<Value> {
        if (deviceId.empty())
            return rejectedWith(Err::UNKNOWN_ERROR);
        Url::Fields query{
            {"printInfo", "1"}, {"provider", provider()}, {"local", local ? "true" : "false"}, {"deviceId", deviceId}};
        if (!option.empty())
            query.emplace_back("option", option);
        return Http::request("POST", Url::withQuery(paymentUrl(), Url::encodeForm(query)), fields);
    });
}

Value PaymentAPIMobile::answerTo(const std::string& orderId, const Value& body)
{
    Value reply;
    try {
        reply = parseReply(body);
    } catch (...) {
        // A page that is no reply of the server's, such as a proxy's, says that the host failed.
        awaitAnswer(orderId);
        throw unconfirmed(Err::fromException(std::current_exception()));
    }
    if (passes(refusalOf(reply))) {
        awaitAnswer(orderId);
        throw unconfirmed(Err(refusalOf(reply), reply));
    }
    unanswered_.erase(orderId);
    replayDelay_ = firstReplayDelay;
    if (unanswered_.empty())
        replayTimer_.cancel();
    return reply;
}

void PaymentAPIMobile::awaitAnswer(const std::string& orderId)
{
    unanswered_.insert(orderId);
    if (!replayTimer_.active())
        replayTimer_ = Loop::current().after(this, replayDelay_, [this] { replayUnanswered(); });
}

void PaymentAPIMobile::replayUnanswered()
{
    // A try without a network reaches nobody and would still cost the purchase one of its requests: the orders wait
    // for the network to come back.
    if (!isOnline()) {
        replayTimer_ = Loop::current().after(this, replayDelay_, [this] { replayUnanswered(); });
        return;
    }
    replayDelay_ = std::min(replayDelay_ * 2, longestReplayDelay);
    const std::set<std::string> orders = std::exchange(unanswered_, {});
    // A purchase that fails again comes back to the set. Half of the journal's requests wait for the replays of later
    // starts, of which only one may give the purchase up.
    for (const Value& purchase : journal_.purchases())
        if (const std::string& orderId = purchase["orderId"].text();
            orders.contains(orderId) && journal_.retries(orderId) < mostTimedRetries)
            replay(purchase);
}

void PaymentAPIMobile::onVerified(const Value& purchase, const Value& reply, bool local, const Waiting& waiting)
{
    const std::string refusal = refusalOf(reply);
    const std::string& orderId = purchase["orderId"].text();
    // The reply is the server's credit of the purchase, or its word that it credited it before.
    const bool accepted = refusal.empty() || refusal == alreadyValidated;
    // An order for a pack that another device of the club bought meanwhile is refused at every try, and while the
    // store keeps it, it would refuse the product's next pack as one still on its way: that answer is final too.
    const bool settled = accepted || refusal == Err::PAYMENT_PACK_ALREADY_BOUGHT;
    if (settled && journal_.retries(orderId) >= 0 && !journal_.awaitsLocalCredit(orderId)) {
        if (!local)
            consumeItem(purchase["itemId"].text());
        journal_.remove(purchase);
    }
    // The refusal carries the whole reply.
    if (!refusal.empty())
        throw Err(refusal, reply);

    auto payment = JSONUtils::read<Payment>(reply);
    signalPaymentVerified.dispatch(payment);
    payment.rawData = purchase;
    if (!local)
        deliver(payment, waiting);
}

void PaymentAPIMobile::creditLocally(const Value& purchase, const Waiting& waiting)
{
    const std::string& itemId = purchase["itemId"].text();
    consumeItem(itemId);
    const auto item = std::ranges::find(items, itemId, &PaymentItem::id);
    if (item == items.end()) {
        if (waiting)
            waiting->reject(Err::UNKNOWN_ERROR);
        return;
    }

    const double amount = (*item)->quantity + (hhAvailable() ? (*item)->bonusHH : (*item)->bonus);
    const double euros = parseFloat(itemId.substr(itemId.find('_') + 1));
    Payment payment(memberId_, serverId_, amount, euros, channel_);
    payment.rawData = purchase;
    journal_.noteLocalCredit(purchase["orderId"].text());
    deliver(payment, waiting);
}

void PaymentAPIMobile::deliver(const Payment& payment, const Waiting& waiting)
{
    if (waiting)
        waiting->resolve(payment);
    else
        signalPaymentReceived.dispatch(payment);
}

void PaymentAPIMobile::discard(const Value& purchase)
{
    consumeItem(purchase["itemId"].text());
    journal_.remove(purchase);
}

} // namespace fc::multiplatform
