#pragma once

#include "game/controller/team/CTeamController.h"
#include "game/model/team/Auction.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Subscription.h"

namespace fc::game {

/// The transfer market. A bid shows at once, and every reply corrects the list and the recruiter points.
class CAuctions : public CTeamController {
public:
    using List = std::vector<std::shared_ptr<Auction>>;

    using CTeamController::CTeamController;

    /// The last list read, in the order shown.
    std::optional<List> cache;
    AuctionFilter filter;
    /// Gets the list whenever it changes.
    Callback<void(const List&)> callback;

    void init();
    void dispose() override;

    Promise<List> get();
    /// Those that the member follows first, then by their end.
    static void sort(List& list);
    /// Lists now, and again and again until stop().
    void poll();
    void stop();
    /// Holds the polling back for the time of a match, and takes it up again where it was.
    void setPaused(bool paused);

    /// Puts a substitute up for auction, for a fee.
    Promise<> sell(std::shared_ptr<Player> player);
    /// A member who leads pays only what exceeds their own maximum.
    Promise<> bid(std::shared_ptr<Auction> auction, double value);

private:
    void placeBid(const std::shared_ptr<Auction>& auction, double value);
    void adopt(List list);
    void showCache();
    void pollingHandler(const Value& message);

    bool polling_ = false;
    bool paused_ = false;
    Subscription nextPoll_;
    Subscription messages_;
};

} // namespace fc::game
