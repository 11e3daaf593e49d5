#include "game/controller/team/CAuctionsServer.h"

#include "foundation/meta/JsonTable.h"
#include "game/CMain.h"
#include "game/controller/CServer.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/presenters/ShellPresenter.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/city/City.h"

#include <cmath>

namespace fc::game {

Promise<> CAuctionsServer::create(const std::shared_ptr<Player>& player)
{
    return cteam.cserver->postAbout("PUT/auctions", {player}, [player] {
        return Record{{"playerId", player->playerId}};
    });
}

Promise<CAuctions::List> CAuctionsServer::get(const AuctionFilter& filter)
{
    return cteam.cserver->post("GET/auctions", filter.toJSON().record(), CServer::pollingOptions)
        .then(this, [this](const Value& reply) { return handleAuctions(reply); });
}

Promise<std::optional<CAuctions::List>> CAuctionsServer::bid(const std::shared_ptr<Auction>& auction, double value,
                                                             const AuctionFilter& filter)
{
    Record params = filter.toJSON().record();
    params.set("auctionId", auction->auctionId);
    params.set("value", value);
    return cteam.cserver->post("/auctions", params)
        .then(this, [this, auction](const Value& reply) -> std::optional<CAuctions::List> {
            if (!reply.has("list"))
                return std::nullopt;
            // The reply names a maximum only if the bid leads.
            auction->valueMax.reset();
            return handleAuctions(reply);
        });
}

CAuctions::List CAuctionsServer::handleAuctions(const Value& reply)
{
    city().setBalance(Currency::RECRUITER, std::floor(reply["recruiterPoints"].numberOr(city().recruiterPoints())));
    cmain.presenters.shell->updateCurrencies();
    return cmain.creferences->read<CAuctions::List>(reply["list"]);
}

} // namespace fc::game
