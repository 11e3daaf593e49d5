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
    const Promise<Value> sent =
        cteam.cserver->postChange("GET/auctions", filter.toJSON().record(), CServer::pollingOptions);
    return sent.then(this, [this, asked = sent_, mark = cmain.cserver->changesSent()](const Value& reply) {
        return handleAuctions(reply, asked, mark);
    });
}

Promise<std::optional<CAuctions::List>> CAuctionsServer::bid(const std::shared_ptr<Auction>& auction, double value,
                                                             const AuctionFilter& filter)
{
    Record params = filter.toJSON().record();
    params.set("auctionId", auction->auctionId);
    params.set("value", value);
    const Promise<Value> sent = follow(cteam.cserver->postChange("/auctions", params), auction);
    return sent.then(this,
                     [this, auction, asked = sent_,
                      mark = cmain.cserver->changesSent()](const Value& reply) -> std::optional<CAuctions::List> {
                         if (!reply.has("list"))
                             return std::nullopt;
                         // The reply names a maximum only if the bid leads.
                         auction->valueMax.reset();
                         return handleAuctions(reply, asked, mark);
                     });
}

CAuctions::List CAuctionsServer::handleAuctions(const Value& reply, unsigned asked, unsigned mark)
{
    // The server answers in the order of the requests, so a change made after this one left is not in it: taken as
    // they stand, these points would give back what a bid, a sale or an auction of the club's spent, or take away
    // what gems bought, and the list would undo the lead of a bid, until its own reply. That reply then brings both.
    const auto later = onTheirWay_.upper_bound(asked);
    if (!cmain.cserver->changedSince(mark)) {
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
