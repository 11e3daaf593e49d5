#include "game/controller/team/CTeamController.h"

#include "game/CMain.h"
#include "game/controller/city/CCity.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/ads/AdsAPI.h"

namespace fc::game {

City& CTeamController::city() const
{
    return *cteam.ccity->city;
}

CCurrencies& CTeamController::currencies() const
{
    return *cteam.ccity->ccurrencies;
}

void CTeamController::preloadAd(const std::string& placement)
{
    if (game.config["ads"]["preload"].truthy())
        game.external.ads()->getAd(placement);
}

void CTeamController::showAd(const std::string& placement)
{
    game.external.ads()->getAd(placement).then(this, [this, placement](bool available) {
        if (available)
            game.external.ads()->showAd(placement);
    });
}

} // namespace fc::game
