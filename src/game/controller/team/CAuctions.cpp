#include "game/controller/team/CAuctions.h"

#include "foundation/log/Log.h"
#include "foundation/utils/TimeUtils.h"
#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CClubSync.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/presenters/Reminders.h"
#include "game/controller/presenters/TeamPresenter.h"
#include "game/controller/team/CAuctionsServer.h"
#include "game/controller/team/CTeamServer.h"
#include "game/data/Data.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGameUI.h"
#include "minigames/server/MiniGamePolling.h"
#include "platform/scene/Juggler.h"

#include <algorithm>

namespace fc::game {

namespace {

Log& logger = Log::named("game.CAuctions");

constexpr const char* filterName = "auction";
/// A bid leaves the others at least this long to answer.
constexpr double answerTime = 5 * TimeUtils::MINUTE;

bool pollingFilter(const Value& message)
{
    return message["type"].text().starts_with("auction.");
}

} // namespace

void CAuctions::init()
{
    if (!team().junior)
        messages_ = game.polling->enrol(filterName, pollingFilter).add(this, [this](const Value& message) {
            pollingHandler(message);
        });
}

void CAuctions::dispose()
{
    if (messages_.active())
        game.polling->unregister(filterName);
    stop();
    CTeamController::dispose();
}

Promise<CAuctions::List> CAuctions::get()
{
    return cteam.cserver->auctions->get(filter).then(this, [this](const List& list) {
        adopt(list);
        if (polling_)
            showCache();
        return *cache;
    });
}

void CAuctions::adopt(List list)
{
    for (const auto& auction : list)
        if (auction->team != cteam.team)
            auction->valueMax.reset();
    sort(list);
    cache = std::move(list);
    cmain.presenters.reminders->updateAuction(*cache);
}

void CAuctions::showCache()
{
    if (!cache)
        return;
    sort(*cache);
    callback(*cache);
}

void CAuctions::sort(List& list)
{
    std::ranges::stable_sort(list, {},
                             [](const auto& auction) { return std::pair(!auction->followed, auction->endTime); });
}

void CAuctions::poll()
{
    polling_ = true;
    nextPoll_.cancel();
    if (paused_)
        return;
    get().after(this, [this] {
        if (polling_ && !paused_)
            nextPoll_ = juggler().delayCall(this, Data::pollingAuctions, [this] { poll(); });
    });
}

void CAuctions::setPaused(bool paused)
{
    if (std::exchange(paused_, paused) == paused)
        return;
    if (paused)
        nextPoll_.cancel();
    else if (polling_)
        poll();
}

void CAuctions::stop()
{
    polling_ = false;
    nextPoll_.cancel();
}

Promise<> CAuctions::sell(std::shared_ptr<Player> player)
{
    logger.info("sell", player->toString());
    const DataTeam& rules = Data::current().team;
    // A club read again while a purchase is offered brings the squad anew: the sale is of the player as it holds him.
    const auto position = [this, player] {
        return std::ranges::find(team().players, held(player)) - team().players.begin();
    };
    if (position() == std::ssize(team().players))
        return error("players.invalidPlayer");
    if (position() < rules.nbPlayers)
        return error("players.notSubstitute");

    // A sale that waited for a purchase finds the squad as it is then.
    const auto price = [this, position, substitutes = rules.nbPlayers, cost = rules.auctionPrice] {
        const auto at = position();
        return at < std::ssize(team().players) && at >= substitutes ? std::optional<double>(cost) : std::nullopt;
    };
    return currencies().pay({Currency::RECRUITER, {this, price}, {this, [this, tapped = player] {
                                                                      const auto player = held(tapped);
                                                                      cteam.sendPendingBatches();
                                                                      team().removePlayer(*player);
                                                                      cteam.cserver->auctions->create(player);
                                                                  }}});
}

Promise<> CAuctions::bid(std::shared_ptr<Auction> auction, double value)
{
    // The server drops a bid on the club's own sale, so spending for it would only be undone by the next list.
    if (auction->own)
        return rejectedWith(Err::CANCELLED);
    if (auction->finished())
        return error("auctions.finished");
    if (!(value > auction->value))
        return error("auctions.insufficientOffer");
    // A leader who bids under his own maximum pays nothing and keeps that maximum (below), as the server keeps its
    // `leaderMax`: lowering it would throw away the higher bid that he chose, and give back points for it. The raise
    // is read when it is paid, since a bid placed in between has moved that maximum.
    const auto raise = [auction, value]() -> std::optional<double> {
        if (auction->finished() || !(value > auction->value))
            return std::nullopt;
        return std::max(0.0, value - auction->valueMax.value_or(0));
    };
    return currencies().pay(
        {Currency::RECRUITER, {this, raise}, {this, [this, auction, value] { placeBid(auction, value); }}});
}

void CAuctions::placeBid(const std::shared_ptr<Auction>& auction, double value)
{
    auction->team = cteam.team;
    auction->value = value;
    auction->valueMax = std::max(value, auction->valueMax.value_or(0)); // The higher of his bids stands, as above.
    auction->followed = true;
    auction->endTime = std::max(auction->endTime, TimeUtils::now2() + answerTime);
    resolved().then(this, [this] { showCache(); });

    cteam.cserver->auctions->bid(auction, value, filter).then(this, [this](const std::optional<List>& list) {
        if (list)
            adopt(*list);
        showCache();
    });
}

void CAuctions::pollingHandler(const Value& message)
{
    // Each of these has credited recruiter points on the server: a won lot what was held above its price, an overbid
    // the whole bid, a sale its price. The club is read again for them, on each of the member's devices.
    if (cteam.ccity && !message["isOffline"].truthy())
        cteam.ccity->csync->resync();
    const auto announce = [&](const char* titleKey) {
        const Value& player = message["data"];
        game.ui->showAlert(player["post"].textOr() + " " + player["name"].textOr(), lang().t(titleKey));
    };
    if (message["type"].text() == "auction.won") {
        announce("auctions.event.won");
        cteam.cserver->get(team().teamId).then(this, [this] { cteam.vcteam->onTeamUpdate(); });
    } else if (message["type"].text() == "auction.overbid") {
        announce("auctions.event.overbid");
        team().setNotification("auctions");
        if (polling_)
            poll();
    }
}

} // namespace fc::game
