#pragma once

#include "game/controller/team/CAuctions.h"

#include <map>

namespace fc::game {

/// The requests of the transfer market. A list comes with the club's recruiter points, which are taken over unless the
/// club has changed here since the list was asked for (CServer::changedSince): the list does not know of it yet.
class CAuctionsServer : public CTeamController {
public:
    using CTeamController::CTeamController;

    Promise<> create(const std::shared_ptr<Player>& player);
    Promise<CAuctions::List> get(const AuctionFilter& filter);
    /// Gives the list after the bid, unless the reply holds none.
    Promise<std::optional<CAuctions::List>> bid(const std::shared_ptr<Auction>& auction, double value,
                                                const AuctionFilter& filter);

private:
    /// Follows a bid on the auction until it has been answered.
    Promise<Value> follow(Promise<Value> sent, std::shared_ptr<Auction> auction);
    /// `asked` is the number of the last bid sent before the request, `mark` the club's changes then.
    CAuctions::List handleAuctions(const Value& reply, unsigned asked, unsigned mark);

    /// The bids on their way, by the order in which they were sent.
    std::map<unsigned, std::shared_ptr<Auction>> onTheirWay_;
    unsigned sent_ = 0;
};

} // namespace fc::game
