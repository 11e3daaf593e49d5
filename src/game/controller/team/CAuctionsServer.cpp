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
    return follow(cteam.cserver->postAbout("PUT/auctions", {player}, [player] {
        return Record{{"playerId", player->playerId}};
    }));
}

Promise<Value> CAuctionsServer::follow(Promise<Value> sent, std::shared_ptr<Auction> auction)
{
    const unsigned number = ++sent_;
    onTheirWay_[number] = std::move(auction);
    sent.after(this, [this, number] { onTheirWay_.erase(number); });
    return sent;
}

Promise<CAuctions::List> CAuctionsServer::get(const AuctionFilter& filter)
{
    // In order with the sales and the auctions of the club's own that wait for a fixture's score, so that the list
    // knows of them.
    return cteam.cserver->postChange("GET/auctions", filter.toJSON().record(), CServer::pollingOptions)
        .then(this, [this, asked = sent_](const Value& reply) { return handleAuctions(reply, asked); });
}

Promise<std::optional<CAuctions::List>> CAuctionsServer::bid(const std::shared_ptr<Auction>& auction, double value,
                                                             const AuctionFilter& filter)
{
    Record params = filter.toJSON().record();
    params.set("auctionId", auction->auctionId);
    params.set("value", value);
    const Promise<Value> sent = follow(cteam.cserver->postChange("/auctions", params), auction);
    return sent.then(this, [this, auction, asked = sent_](const Value& reply) -> std::optional<CAuctions::List> {
        if (!reply.has("list"))
            return std::nullopt;
        // The reply names a maximum only if the bid leads.
        auction->valueMax.reset();
        return handleAuctions(reply, asked);
    });
}

CAuctions::List CAuctionsServer::handleAuctions(const Value& reply, unsigned asked)
{
    // The server answers in the order of the requests, so a change sent after this one is still on its way: taken as
    // they stand, these points would give back what it spent, and the list would undo the lead of its bid, until its
    // own reply. That reply then brings both.
    const auto later = onTheirWay_.upper_bound(asked);
    if (later == onTheirWay_.end()) {
        city().setBalance(Currency::RECRUITER, std::floor(reply["recruiterPoints"].numberOr(city().recruiterPoints())));
        cmain.presenters.shell->updateCurrencies();
    }
    std::vector<std::pair<std::shared_ptr<Auction>, Auction>> bids;
    for (auto change = later; change != onTheirWay_.end(); ++change)
        if (change->second)
            bids.emplace_back(change->second, *change->second);
    auto list = cmain.creferences->read<CAuctions::List>(reply["list"]);
    for (const auto& [auction, asBid] : bids)
        *auction = asBid;
    return list;
}

} // namespace fc::game
