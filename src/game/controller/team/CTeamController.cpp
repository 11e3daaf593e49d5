/*
 * Gives the parts of a team their way to the city, the currencies and the current squad objects,
 * shows advertisements, and runs the delayed sends. PlannedSend::plan() arms a timer and the
 * signals that the game is going away, all of which lead to now(). The first to come cancels the
 * others and sends.
 */
#include "game/controller/team/CTeamController.h"

#include "game/CMain.h"
#include "game/controller/city/CCity.h"
#include "game/controller/team/CTeam.h"
#include "minigames/MiniGame.h"
#include "minigames/boot/MiniGameBoot.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/ads/AdsAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Window.h"
#include "platform/scene/Juggler.h"
#include "platform/scene/Stage.h"

namespace fc::game {

// Only for a team made with a city, as is currencies(): ccity is null otherwise.
City& CTeamController::city() const
{
    return *cteam.ccity->city;
}

CCurrencies& CTeamController::currencies() const
{
    return *cteam.ccity->ccurrencies;
}

std::shared_ptr<Player> CTeamController::held(const std::shared_ptr<Player>& player) const
{
    return cteam.held(player);
}

void CTeamController::PlannedSend::plan(CTeamController& owner, double delay, std::function<void()> send)
{
    send_ = std::move(send);
    // This holds the address of the plan, which must stay in place while it waits, as the elements
    // of a std::map do.
    const auto once = [this] { now(); };
    multiplatform::DeviceAPI& device = *owner.game.external.device();
    // Once the window closes the loop turns no more, so nothing planned can wait.
    closing_ = device.stage.window().signalClosing.addOnce(&owner, once);
    rebooting_ = owner.game.booter->signalLeaving.addOnce(&owner, once);
    // A change can still come in the background, at the end of a chain that began before.
    if (!device.active()) {
        leaving_.cancel();
        timer_ = Loop::current().after(&owner, 0, once);
        return;
    }
    timer_ = owner.cmain.juggler().delayCall(&owner, delay, once);
    leaving_ = device.signalDeactivated.addOnce(&owner, once);
}

void CTeamController::PlannedSend::now()
{
    timer_.cancel();
    leaving_.cancel();
    closing_.cancel();
    rebooting_.cancel();
    // Emptied before the call, so a second now() sends nothing and a plan() made during the send
    // keeps its callback.
    if (const auto send = std::exchange(send_, nullptr))
        send();
}

void CTeamController::preloadAd(const std::string& placement)
{
    if (game.config["ads"]["preload"].truthy())
        game.external.ads()->getAd(placement);
}

void CTeamController::showAd(const std::string& placement)
{
    // Needs no preloadAd() before it, since it asks for the advertisement itself.
    game.external.ads()->getAd(placement).then(this, [this, placement](bool available) {
        if (available)
            game.external.ads()->showAd(placement);
    });
}

} // namespace fc::game
