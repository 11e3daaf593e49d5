#include "minigames/authentificator/MiniGameAuthentificatorGameCenter.h"

#include "foundation/log/Log.h"
#include "minigames/MiniGame.h"
#include "minigames/member/MiniGameMember.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameAuthentificatorGameCenter");

} // namespace

void MiniGameAuthentificatorGameCenter::init()
{
    signIn_ = game.external.gamecenter()->login().then(
        this,
        [this](const multiplatform::GameCenterPlayer& signedIn) {
            logger.debug("login: gamecenter login success", signedIn.toString());
            player = signedIn;
        },
        [](const Err& error) { logger.error("login: gamecenter login failed", error, "ignoring"); });
}

Promise<> MiniGameAuthentificatorGameCenter::login()
{
    if (!signIn_) {
        logger.error("login: WAS NOT INIT");
        init();
    }
    return signIn_->then(this, [this] { return MiniGameAuthentificator::login(); });
}

Record MiniGameAuthentificatorGameCenter::getConnectParameters(bool isFirstConnection)
{
    Record params = MiniGameAuthentificator::getConnectParameters(isFirstConnection);
    if (player) {
        params.set(player->idName, player->gameCenterId);
        params.set("pseudo", player->username);
    }
    return params;
}

Promise<> MiniGameAuthentificatorGameCenter::onReady()
{
    const std::string* linkedId = player ? game.member->me->gamesServiceId(player->idName) : nullptr;
    if (!linkedId || *linkedId == player->gameCenterId)
        return resolved();
    // Without the service's proof the server refuses the link, and a failed link signs the player out, which the games
    // service keeps as his refusal for every later start. The player stays signed in, and is linked at a start when
    // the service can prove him.
    if (player->token.empty()) {
        logger.info("onReady: no proof of the player yet, linking later", player->toString());
        return resolved();
    }

    logger.info("onReady: conflict", player->idName, *linkedId, player->gameCenterId);
    return linkGamecenterWithPlayer(*player).otherwise(
        this, [](const Err& error) { logger.error("onReady: failed", error); });
}

} // namespace fc::minigames
