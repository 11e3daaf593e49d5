#pragma once

#include "multiplatform/payment/PaymentAPI.h"
#include "multiplatform/payment/PaymentJournal.h"

#include "platform/runtime/Subscription.h"

#include <map>
#include <set>

namespace fc::multiplatform {

/// Has the game server verify each purchase of the store, and sends it again until the server has accepted it. Only
/// then is the product consumed.
///
/// A verification that gets no answer is sent again at growing intervals until the server answers it, so that a
/// purchase made while only the verification is down reaches the player in the same session. These replays keep the
/// last request that the journal allows a purchase for a later start, and so never give a purchase up.
class PaymentAPIMobile : public PaymentAPI {
public:
    /// `channel` is the type of a payment that is credited on the device.
    explicit PaymentAPIMobile(std::string channel) : channel_(std::move(channel)) {}

    void checkTransactions(const std::string& serverId, const std::string& memberId) override;
    /// Rejects with "notReady" while another purchase is pending.
    Promise<Payment> purchase(const std::string& serverId, const std::string& memberId, const std::string& itemId,
                              const std::string& option = {}) override;

protected:
    /// Asks the store, whose answer comes back through storeAccepted() or storeRefused().
    virtual void startPurchase(const std::string& /*itemId*/) { storeRefused(Err::ABSTRACT); }
    virtual void consumeItem(const std::string& /*itemId*/) {}

    void storeAccepted(const Value& purchase);
    void storeRefused(const Err& reason);
    /// Verifies a purchase for which nobody waits.
    void replay(const Value& purchase) { verifTransaction(purchase, std::nullopt); }
    /// Verifies a purchase that the store lists among those it holds, as each of its price loads does. Like the other
    /// replays within a run, it leaves the last request to a start's replay.
    void replayOwned(const Value& purchase);
    /// Says that this service follows another of the same run, after a reboot of the game: its replays go on from that
    /// one's, and none of them is a start's.
    void continueRun() { startReplayed_ = true; }

private:
    using Waiting = std::optional<Deferred<Payment>>;

    struct Pending {
        Deferred<Payment> result;
        std::string itemId;
        std::string formerOption;
    };

    bool purchasing() const { return pending_ && !pending_->result.promise().completed(); }
    void saveOption(const std::string& itemId, const std::string& option);
    void verifTransaction(const Value& purchase, const Waiting& waiting);
    Promise<Value> sendVerification(const Value& purchase, bool local);
    void onVerified(const Value& purchase, const Value& reply, bool local, const Waiting& waiting);
    void creditLocally(const Value& purchase, const Waiting& waiting);
    void deliver(const Payment& payment, const Waiting& waiting);
    void discard(const Value& purchase);
    /// The reply of a verification, or the failure that makes it no answer of the server's.
    Value answerTo(const std::string& orderId, const Value& body);
    void awaitAnswer(const std::string& orderId);
    void replayUnanswered();

    std::string channel_;
    std::string serverId_;
    std::string memberId_;
    PaymentJournal journal_;
    std::optional<Pending> pending_;
    /// The orders whose verification is under way, each with the purchase that waits for it, if any. A second request
    /// for one of them could overtake the first, and make its purchase look refused.
    std::map<std::string, Waiting> ordersInFlight_;
    /// The orders whose last verification the server did not answer: the host failed, or the device did.
    std::set<std::string> unanswered_;
    /// Whether this run has made the replay of its start. A reboot of the game after an error is no start: were it one,
    /// a host that keeps failing would reboot the game into giving a paid purchase up within minutes.
    bool startReplayed_ = false;
    Subscription replayTimer_;
    /// Milliseconds until the next replay of those orders, doubled at each up to ten minutes.
    static constexpr double firstReplayDelay = 10000;
    double replayDelay_ = firstReplayDelay;
};

} // namespace fc::multiplatform
