#pragma once

#include "game/controller/team/CAuctions.h"

namespace fc::game {

/// The requests of the transfer market. A list comes with the club's recruiter points, which are taken over.
class CAuctionsServer : public CTeamController {
public:
    using CTeamController::CTeamController;

    Promise<> create(const std::shared_ptr<Player>& player);
    Promise<CAuctions::List> get(const AuctionFilter& filter);
    /// Gives the list after the bid, unless the reply holds none.
    Promise<std::optional<CAuctions::List>> bid(const std::shared_ptr<Auction>& auction, double value,
                                                const AuctionFilter& filter);

private:
    CAuctions::List handleAuctions(const Value& reply);
};

} // namespace fc::game
