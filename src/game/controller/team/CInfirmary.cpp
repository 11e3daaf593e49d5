#include "game/controller/team/CInfirmary.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"
#include "game/CMain.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXLang.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/presenters/TeamPresenter.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGameUI.h"
#include "minigames/server/MiniGamePolling.h"

namespace fc::game {

namespace {

constexpr const char* injuryMessage = "player.injury";

Value withoutPlace(Value player)
{
    player.erase("position");
    return player;
}

} // namespace

void CInfirmary::init()
{
    if (!team().junior)
        injuries_ = game.polling->registerByType(injuryMessage).add(this, [this](const Value& message) {
            onReceiveInjury(message);
        });
}

void CInfirmary::dispose()
{
    if (injuries_.active())
        game.polling->unregister(injuryMessage);
    CTeamController::dispose();
}

Promise<> CInfirmary::heal(const std::shared_ptr<Player>& player)
{
    if (!player->injured())
        return resolved();
    // The heals that he needs fall as his injury runs, and a second tap that waited for a purchase finds him healed.
    // A club read again meanwhile brings the squad anew, and the heal is the shown player's.
    return currencies().pay({Currency::HEALS,
                             {this,
                              [this, player] {
                                  const auto now = held(player);
                                  return now && now->injured() ? std::optional<double>(now->requiredHeals())
                                                               : std::nullopt;
                              }},
                             {this, [this, tapped = player] {
                                  const auto player = held(tapped);
                                  player->injuryTime.reset();
                                  cteam.vcteam->onTeamUpdate();
                                  healed_.push_back(player);
                                  sending_.plan(*this, batchDelay, [this] { send(); });
                              }}});
}

void CInfirmary::send()
{
    if (!healed_.empty())
        cteam.cserver->heal(std::exchange(healed_, {}));
}

void CInfirmary::onReceiveInjury(const Value& message)
{
    Value injured = message["data"]["player"];
    if (!injured.isRecord())
        return;
    // Unlike a reply, a pushed message keeps its relative times.
    injured.set("injuryTime", injured["injuryTime"].numberOr(0) + TimeUtils::now2());
    const Value& swap = message["data"]["swap"];
    if (!applyInjury(injured, swap))
        cteam.ccity->cteamJunior->cinfirmary->applyInjury(injured, swap);
}

bool CInfirmary::applyInjury(const Value& injured, const Value& swap)
{
    const auto player = team().getPlayer(injured["playerId"].textOr());
    if (!player)
        return false;
    const auto substitute = swap.isRecord() ? team().getPlayer(swap["playerId"].textOr()) : nullptr;
    if (substitute) {
        // The places were written before any swap that the player has made since, and that the server then makes
        // from the places that the squad had here: set as they stand, they would put two players on one and field
        // a side that nobody chose. So the injured player goes to the place that the news gives him, and whoever
        // holds it takes the place that he has now, as the server does with such a swap.
        const int bench = toInt32(injured["position"].numberOr(player->position));
        const int place = player->position;
        cmain.creferences->fromJSON(*player, withoutPlace(injured));
        cmain.creferences->fromJSON(*substitute, withoutPlace(swap));
        for (const auto& other : team().players)
            if (other != player && other->position == bench)
                other->position = place;
        player->position = bench;
    } else {
        cmain.creferences->fromJSON(*player, injured);
        if (swap.isRecord())
            team().addPlayer(cmain.creferences->read<std::shared_ptr<Player>>(swap));
    }
    team().sortPlayers();
    cteam.vcteam->onTeamUpdate();
    game.ui->showAlert(lang().t("players.injured", Record{{"player", player->name}}));
    return true;
}

} // namespace fc::game
