#pragma once

#include "game/model/city/Reward.h"
#include "minigames/payments/MiniGamePayments.h"

namespace fc::game {

class CMain;
class CTeam;

/// The game's side of the shop: which pack a page offers, what a pack brings, and the helicopter's gifts.
class CPayments : public minigames::MiniGamePayments {
public:
    explicit CPayments(CMain& cmain);

    /// The first pack on sale that suits the page, or null. The pages are "strategy", "junior", "training", "auctions",
    /// "league", "juniorLeague" and "bank".
    std::shared_ptr<minigames::Pack> getPack(std::string_view page) const;
    Promise<> purchasePack(const std::shared_ptr<minigames::Pack>& pack) override;

    CMain& cmain;

protected:
    void onReceivePayment(const Value& message) override;
    Promise<> showPurchaseCredit(const Value& data, const Object& from) override;
    void onReceivePacks(const Value& message) override;
    void onReceiveOffer(const Value& message);

private:
    void sign(CTeam& cteam, const Value& record);
    void flyIn(const Reward& announced, bool video, double stay);
    Promise<> payOut(const Reward& announced, bool video);
    Promise<> collect(const Reward& announced);

    Subscription departure_;
    /// Counts the helicopters, so that a payout sends away only its own.
    int flights_ = 0;
    Promise<> payout_;
};

} // namespace fc::game
