#include "game/controller/community/CPayments.h"

#include "foundation/log/Log.h"
#include "foundation/meta/JsonTable.h"
#include "game/CMain.h"
#include "game/controller/CUI.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/presenters/CityPresenter.h"
#include "game/controller/presenters/ShellPresenter.h"
#include "game/controller/presenters/TeamPresenter.h"
#include "game/controller/team/CTeam.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/team/Player.h"
#include "game/model/team/Team.h"
#include "minigames/payments/Pack.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/server/MiniGameServer.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/scene/Juggler.h"

namespace fc::game {

using minigames::Pack;

namespace {

Log& logger = Log::named("game.controller.CPayments");

constexpr double mostFlyingIcons = 100;
constexpr const char* videoPlacement = "offer";
/// Added to the news of a purchase as it arrives: the count of club reads then, for its goods' credit.
constexpr const char* creditMarkKey = "creditMark";

bool suits(const Value& goods, std::string_view page)
{
    static const std::multimap<std::string_view, std::string_view> wanted{{"strategy", "player"},
                                                                          {"training", "trainingPoints"},
                                                                          {"auctions", "recruiterPoints"},
                                                                          {"auctions", "player"},
                                                                          {"league", "money"},
                                                                          {"junior", "junior"},
                                                                          {"juniorLeague", "junior"},
                                                                          {"juniorLeague", "money"}};
    const auto [first, last] = wanted.equal_range(page);
    return page == "bank" || std::any_of(first, last, [&](const auto& entry) { return goods.has(entry.second); });
}

} // namespace

CPayments::CPayments(CMain& cmain) : MiniGamePayments(cmain), cmain(cmain)
{
    cmain.polling->registerByType("offer").add(this, [this](const Value& message) { onReceiveOffer(message); });
}

std::shared_ptr<Pack> CPayments::getPack(std::string_view page) const
{
    const bool playersForSale = cmain.config["playerPacks"][cmain.external.device()->type] != Value(false);
    for (const auto& pack : cmain.gxmember().packs) {
        if (pack->content.empty() || !pack->isAvailable())
            continue;
        const Value& goods = pack->content.front();
        const bool hidden = !playersForSale && (goods["player"].truthy() || goods["junior"].truthy());
        if (!hidden && suits(goods, page))
            return pack;
    }
    return nullptr;
}

Promise<> CPayments::purchasePack(const std::shared_ptr<Pack>& pack)
{
    // A pack that the server no longer sells leaves the page too.
    return MiniGamePayments::purchasePack(pack).always(this, [this] { cmain.presenters.shell->updateOffer(); });
}

void CPayments::onReceivePacks(const Value& message)
{
    MiniGamePayments::onReceivePacks(message);
    loadPacks().after(this, [this] { cmain.presenters.shell->updateOffer(); });
}

void CPayments::onReceivePayment(const Value& message)
{
    // The server credited the pack's goods before it sent this news, and any club read from now on holds them, while
    // they are credited here only once the thanks have been closed.
    Value marked = message;
    if (cmain.ccity && marked["data"].isRecord())
        marked.slot("data").set(creditMarkKey, cmain.ccity->ccurrencies->creditMark());
    MiniGamePayments::onReceivePayment(marked);
}

Promise<> CPayments::showPurchaseCredit(const Value& data, const Object& from)
{
    const Value goods = data["pack"]["content"].at(0);
    const int icons = toInt32(std::min(data["quantity"].numberOr(0), mostFlyingIcons));
    CCurrencies& currencies = *cmain.ccity->ccurrencies;
    const unsigned mark = toUint32(data[creditMarkKey].numberOr(currencies.creditMark()));
    cmain.presenters.shell->flyPremium(icons).then(this, [this, goods, mark] {
        if (goods.isRecord())
            cmain.ccity->ccurrencies->addCredited(JSONUtils::read<Reward>(goods), mark, true);
    });
    // A club read since the news came holds the newcomer as the server signed him: signed again, he would show twice
    // until the squad had been read.
    if (currencies.creditMark() == mark) {
        if (goods["player"].truthy())
            sign(*cmain.ccity->cteam, goods["player"]);
        if (goods["junior"].truthy())
            sign(*cmain.ccity->cteamJunior, goods["junior"]);
    }
    return MiniGamePayments::showPurchaseCredit(data, from);
}

// He joins at once, and the server's squad then says who he really is.
void CPayments::sign(CTeam& cteam, const Value& record)
{
    const auto player = JSONUtils::read<std::shared_ptr<Player>>(record);
    player->position = static_cast<int>(cteam.team->players.size());
    cteam.team->addPlayer(player);
    cteam.vcteam->onTeamUpdate();
    cteam.cserver->get(cteam.team->teamId).then(&cteam, [&cteam] { cteam.vcteam->onTeamUpdate(); });
}

void CPayments::onReceiveOffer(const Value& message)
{
    logger.info("onReceiveOffer");
    const Value& offer = message["data"];
    const auto reward = JSONUtils::read<Reward>(offer["reward"]);
    const bool video = offer["video"].truthy();
    const double stay = offer["expiryTime"].numberOr(0);
    (video ? getVideo(videoPlacement) : resolvedWith(true)).then(this, [this, reward, video, stay](bool possible) {
        if (possible)
            flyIn(reward, video, stay);
    });
}

void CPayments::flyIn(const Reward& announced, bool video, double stay)
{
    const auto onTap = [this, announced, video] {
        if (payout_.completed())
            payout_ = payOut(announced, video);
    };
    ++flights_;
    cmain.presenters.city->showHelicopter({this, onTap});
    departure_ = cmain.juggler().delayCall(this, stay / 1000, [this] { cmain.presenters.city->hideHelicopter(false); });
}

Promise<> CPayments::payOut(const Reward& announced, bool video)
{
    if (!video)
        return collect(announced);
    return cmain.presenters.shell->videoConfirm(announced)
        .then(this, [this] { return showVideo(videoPlacement); })
        .then(this, [this, announced](bool watched) { return watched ? collect(announced) : resolved(); });
}

Promise<> CPayments::collect(const Reward& announced)
{
    const auto show = [this, reward = announced, flight = flights_](const Value& reply) mutable {
        JSONUtils::fromJSON(reward, reply["reward"]);
        // The server has credited the gift already, and a club read while it is shown holds it.
        const unsigned mark = cmain.ccity->ccurrencies->creditMark();
        return cmain.presenters.shell->videoReward(reward).then(this, [this, reward, flight, mark] {
            cmain.ccity->ccurrencies->addCredited(reward, mark, true);
            if (flight == flights_)
                cmain.presenters.city->hideHelicopter(true);
        });
    };
    const Promise<Value> taking = cmain.cui->withLoadingModal(cmain.server->post("/offer"), 0.1);
    // Collected already on another device of the member: the refusal says so, and the helicopter leaves empty rather
    // than wait to be tapped in vain.
    taking.otherwise(this, [this, flight = flights_](const Err& error) {
        if (error.is("offer.taken") && flight == flights_)
            cmain.presenters.city->hideHelicopter(false);
    });
    return taking.then(this, show);
}

} // namespace fc::game
