#include "game/controller/team/CTeam.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/CMain.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/competition/CHCup.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/presenters/TeamPresenter.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CInfirmary.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTraining.h"
#include "game/data/Data.h"
#include "game/data/DataBuildings.h"
#include "game/model/Clock.h"
#include "game/model/city/City.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGame.h"
#include "minigames/boot/MiniGameBoot.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Window.h"
#include "platform/scene/Stage.h"

#include <algorithm>

namespace fc::game {

CTeam::CTeam(CMain& cmain, CCity* ccity)
    : Controller(cmain),
      ccity(ccity),
      cauctions(std::make_unique<CAuctions>(*this)),
      chcup(std::make_unique<CHCup>(*this)),
      cinfirmary(std::make_unique<CInfirmary>(*this)),
      cleague(std::make_unique<CLeague>(*this)),
      cmatches(std::make_unique<CMatches>(*this)),
      cstrategy(std::make_unique<CStrategy>(*this)),
      ctraining(std::make_unique<CTraining>(*this))
{}

CTeam::~CTeam() = default;

void CTeam::init(std::shared_ptr<Team> playersTeam)
{
    team = std::move(playersTeam);
    team->init();
    cserver = team->junior ? std::make_unique<CJuniorTeamServer>(*this) : std::make_unique<CTeamServer>(*this);
    if (ccity) {
        cauctions->init();
        cinfirmary->init();
        // The fixture's score may come no more in this game, which may end in the background: the changes go now,
        // and the fixture is played again with the squad as they leave it, when the game comes back or at the next
        // start.
        const auto leaving = [this] { letGo(); };
        multiplatform::DeviceAPI& device = *game.external.device();
        game.booter->signalLeaving.add(this, leaving);
        device.signalDeactivated.add(this, leaving);
        device.stage.window().signalClosing.add(this, leaving);
    }
    chcup->init();
    cleague->init();
}

void CTeam::dispose()
{
    const std::initializer_list<Controller*> parts{cauctions.get(), chcup.get(),     cinfirmary.get(), cleague.get(),
                                                   cmatches.get(),  cstrategy.get(), ctraining.get(),  cserver.get()};
    for (Controller* part : parts)
        part->dispose();
    vcteam->dispose();
    Controller::dispose();
}

Promise<> CTeam::swap(const PlayerPtr& tappedFirst, const PlayerPtr& tappedSecond)
{
    // A card dragged while the club is read again holds the player as he was.
    const PlayerPtr first = held(tappedFirst), second = held(tappedSecond);
    if (!first || !second || first == second)
        return error("player.badId");
    if (!first->isStarter() && !second->isStarter())
        return rejectedWith("players.substitutes");
    if (first->injured() || second->injured())
        return error("player.injured");

    // The server swaps no player whom it believes injured.
    cinfirmary->send();
    std::swap(first->position, second->position);
    cserver->swap(first, second);
    team->sortPlayers();
    return resolved();
}

Promise<> CTeam::recruitJunior(PlayerPtr player)
{
    if (team->junior)
        return error("juniorTeam");
    // The question on his profile may have been answered after the club was read again.
    player = ccity && ccity->cteamJunior ? ccity->cteamJunior->held(player) : nullptr;
    if (!player)
        return error("players.invalidPlayer");
    if (!ccity->cbuildings->getFirstBuildingPerType(DataBuildings::STRATEGY))
        return error("error.proTeamRequired");
    if (team->juniorRecruitDelay() > 0)
        return error("junior.recruit.wait", {{"time", team->juniorRecruitDelay()}});

    sendPendingBatches();
    ccity->cteamJunior->team->removePlayer(*player);
    player->position = team->players.empty() ? 0 : team->players.back()->position + 1;
    team->addPlayer(player);
    // The wait for the next recruit starts now, as on the server. Left to the reply, a second recruit over a slow link
    // would pass the check above, and the server's refusal would reboot the game. The reply then brings the server's
    // own time.
    team->juniorRecruitTime = currentTime() + ccity->city->juniorRecruitPeriod();
    vcteam->onTeamUpdate();

    // Until the reply names him, what is sent about him waits for its turn and reads his new id then.
    cserver->recruitJunior(*player).then(this, [this, player](const Value& reply) {
        team->juniorRecruitTime = reply["juniorRecruitTime"].numberOr(team->juniorRecruitTime);
        player->playerId = reply["newPlayerId"].textOr();
        vcteam->onTeamUpdate();
        ccity->cteamJunior->addReplacement(reply);
    });
    player->playerId.clear();
    return resolved();
}

Promise<> CTeam::sell(PlayerPtr player)
{
    // The server sells no junior, and its refusal would reboot the game after the player had left the squad.
    if (team->junior)
        return error("juniorTeam");
    // The question on his profile may have been answered after the club was read again.
    player = held(player);
    if (!player)
        return error("players.invalidPlayer");
    if (std::ssize(team->players) <= Data::current().team.nbPlayers)
        return error("players.tooFew");
    sendPendingBatches();
    team->removePlayer(*player);
    if (ccity)
        ccity->ccurrencies->addReward(Reward::of(Currency::RECRUITER, player->sellPrice));
    vcteam->onTeamUpdate();
    cserver->sell(player);
    return resolved();
}

Promise<> CTeam::dismiss(PlayerPtr player)
{
    player = held(player);
    if (!player)
        return error("players.invalidPlayer");
    sendPendingBatches();
    const Promise<Value> reply = cserver->dismiss(player);
    if (!team->junior)
        return reply;
    team->removePlayer(*player);
    reply.then(this, [this](const Value& json) { addReplacement(json); });
    return resolved();
}

void CTeam::addReplacement(const Value& reply)
{
    if (const auto player = cmain.creferences->read<PlayerPtr>(reply["player"])) {
        team->addPlayer(player);
        vcteam->onTeamUpdate();
    }
}

Promise<std::vector<ClubRecord>> CTeam::getRecords()
{
    return cserver->post("GET/records").then(this, [](const Value& reply) {
        std::vector<ClubRecord> records;
        for (const auto& [type, list] : reply.record())
            for (const Value& json : list.list())
                records.emplace_back(JSONUtils::read<ClubRecord>(json)).type = type;
        std::ranges::stable_sort(records, std::greater(), &ClubRecord::recordTime);
        return records;
    });
}

void CTeam::sendPendingBatches()
{
    if (ccity)
        ccity->sendPendingBatches();
}

void CTeam::sendBatches()
{
    ctraining->send();
    cinfirmary->send();
    cstrategy->send();
}

CTeam& CTeam::first()
{
    return ccity && ccity->cteam ? *ccity->cteam : *this;
}

void CTeam::sendChange(std::function<void()> send)
{
    CTeam& club = first();
    if (club.playing_ > 0)
        return club.held_.push_back(std::move(send));
    club.sendResults();
    send();
}

bool CTeam::changesWait()
{
    return first().playing_ > 0;
}

bool CTeam::holdsSends()
{
    return !first().held_.empty();
}

void CTeam::holdChanges()
{
    if (first().playing_ == 0)
        sendPendingBatches();
    ++first().playing_;
}

void CTeam::releaseChanges()
{
    CTeam& club = first();
    if (club.playing_ > 0 && --club.playing_ == 0)
        club.releaseHeld();
}

unsigned CTeam::lettings()
{
    return first().lettings_;
}

void CTeam::letGo()
{
    CTeam& club = first();
    if (club.playing_ == 0)
        return;
    club.playing_ = 0;
    ++club.lettings_;
    club.releaseHeld();
}

void CTeam::releaseHeld()
{
    if (held_.empty())
        return;
    sendResults();
    for (const auto& send : std::exchange(held_, {}))
        send();
}

void CTeam::sendResults()
{
    cleague->sendBatch();
    chcup->sendBatch();
}

CTeam::PlayerPtr CTeam::held(const PlayerPtr& player) const
{
    if (!player)
        return nullptr;
    // A junior recruited a moment ago is held under the id that the device gave him until the server names him.
    return ArrayUtils::contains(team->players, player) ? player : team->getPlayer(player->playerId);
}

} // namespace fc::game
