#include "game/controller/city/CClubSync.h"

#include "foundation/log/Log.h"
#include "foundation/meta/JsonTable.h"
#include "game/CMain.h"
#include "game/controller/CServer.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CCityServer.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/community/CGuilds.h"
#include "game/controller/competition/CHCup.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/presenters/CityPresenter.h"
#include "game/controller/presenters/Reminders.h"
#include "game/controller/presenters/ShellPresenter.h"
#include "game/controller/presenters/TeamPresenter.h"
#include "game/controller/presenters/TutorialPresenter.h"
#include "game/controller/team/CStrategy.h"
#include "game/controller/team/CTeam.h"
#include "game/model/city/Building.h"
#include "game/model/city/City.h"
#include "game/model/team/Team.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameUI.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/chat/MiniGameChats.h"
#include "minigames/server/MiniGamePolling.h"
#include "minigames/view/dialogs/VMiniGameDialog.h"
#include "minigames/view/misc/VMiniGameTutorial.h"

#include <array>
#include <map>
#include <memory>

namespace fc::game {

namespace {

Log& logger = Log::named("game.CClubSync");

/// Pushed to the member's other sessions after each change of the club.
constexpr const char* clubMessage = "club";

/// What a team's record in the club does not carry: the rank on the challenge ladder, the ranking and another club's
/// guild come with replies of their own, and stay as the device has them. The challenges left come with the club.
constexpr std::array<std::string_view, 3> teamKeptKeys = {"testMatchRanking", "position", "guild"};

} // namespace

CClubSync::CClubSync(CCity& ccity) : Controller(ccity.cmain), ccity_(ccity) {}

void CClubSync::init()
{
    changes_ = game.polling->registerByType(clubMessage).add(this, [this](const Value& message) {
        // The login has just read the club as it is.
        if (!message["isOffline"].truthy())
            resync();
    });
}

void CClubSync::dispose()
{
    changes_ = {};
    Controller::dispose();
}

void CClubSync::behind(const Err& refusal)
{
    logger.info("behind the server:", refusal);
    // The batches that a reboot sends as it goes may meet another device's change. The refusal is no news for a game
    // that is going: a warning would stand over the reboot, and a reading of the club would race it, while the next
    // game's login reads the club as the server has it.
    if (game.booter->rebooting())
        return;
    // A step of the tutorial stands above the dialogs and waits for its own tap: a dialog beneath it could be neither
    // read nor closed, and the lesson would stop there. The player is told in passing instead, and the step goes on.
    if (game.ui->tutorial && game.ui->tutorial->visible()) {
        game.ui->showNotification(lang().t("refusals.behind.title") + "\n" + game.errors->formatErrorMessage(refusal));
    } else if (!warningShown_) {
        // Two taps on what another device has changed are refused twice, and one word of it is enough.
        if (const auto warning = game.errors->handleWarning(refusal, {}, lang().t("refusals.behind.title"))) {
            warningShown_ = true;
            warning->signalClosed.addOnce(this, [this] { warningShown_ = false; });
        }
    }
    resync();
    // What was asked of the guild and given to it there lies in its chat, which the club does not carry.
    if ((refusal.is("guild.askTooSoon") || refusal.is("guild.giveTooSoon")) && cmain.gxmember().guild)
        cmain.cguilds->guildChat->load();
}

Promise<> CClubSync::resync()
{
    // The next game's login reads it.
    if (game.booter->rebooting())
        return resolved();
    if (running_) {
        again_ = true;
        return *running_;
    }
    ccity_.sendPendingBatches();
    // While a fixture is played off the screen, the changes made meanwhile wait for its score, and a club read before
    // they have gone would undo them on the screen: the read waits with them, as a read of the squad does.
    const Deferred<Value> loaded;
    const auto sent = std::make_shared<unsigned>(0);
    const auto load = [this, loaded, sent] {
        const Promise<Value> club = cmain.cserver->post("/load");
        *sent = cmain.cserver->changesSent();
        loaded.resolve(club);
    };
    if (ccity_.cteam)
        ccity_.cteam->sendChange(load);
    else
        load();
    const Promise<> reading = loaded.promise()
                                  .then(this,
                                        [this, sent](const Value& club) {
                                            // What the player has done since the club left the server is not in it,
                                            // and it would be undone on the screen. Once that has gone too, the club is
                                            // read once more.
                                            if (cmain.cserver->changedSince(*sent))
                                                again_ = true;
                                            else
                                                adopt(club);
                                        })
                                  .after(this, [this] {
                                      running_.reset();
                                      if (std::exchange(again_, false))
                                          resync();
                                  });
    // A request layer that answers at once has settled it already, and the next call must read again.
    if (!reading.completed())
        running_ = reading;
    return reading;
}

void CClubSync::adopt(const Value& club)
{
    ++reads_;
    GXMember& me = cmain.gxmember();
    if (club["premium"].isNumber())
        me.setPremium(toUint32(club["premium"].toNumber()));
    // The club leaves out a time that is not set, as a login has it: the wait is over.
    me.guildAskTime = club["guildAskTime"].numberOr(0);
    // A name given on another device: kept here, the old one would fill the next rename's box, and the free first
    // name already taken there would still be offered for nothing.
    me.readName(club);

    if (club["city"].isRecord()) {
        City& city = *ccity_.city;
        std::map<int, std::shared_ptr<Building>> held;
        for (const auto& building : city.buildings)
            held.emplace(building->buildingId, building);
        City::jsonTable().resetAbsent(city, club["city"]);
        cmain.creferences->fromJSON(city, club["city"]);
        // A building that the server still has stays the object that its view, a selection or a step of the tutorial
        // holds. Its production goes on as the device counts it, as after a login.
        for (auto& building : city.buildings) {
            const auto found = held.find(building->buildingId);
            if (found == held.end())
                continue;
            const auto& kept = found->second;
            kept->type = building->type;
            kept->level = building->level;
            kept->position = building->position;
            kept->buildingTime = building->buildingTime;
            kept->city = &city;
            building = kept;
        }
        // The works under way and the producers are the device's own lists: a work that ended or a building that went
        // on the server would stay in them, and a work held as due for ever would be completed at every frame.
        ccity_.cbuildings->wipBuildings.clear();
        ccity_.ccurrencies->productionBuildings.clear();
        ccity_.cbuildings->init();
        ccity_.cserver->init();
        ccity_.city->signalMoney.dispatch();
        cmain.presenters.city->update();
        // The shop's badge counts the kinds that may still be built, which a building added there, or a stadium raised
        // there, changes.
        cmain.presenters.shell->updateShopNotif();
    }
    for (const auto& [cteam, key] : {std::pair{ccity_.cteam, "team"}, std::pair{ccity_.cteamJunior, "juniorTeam"}}) {
        if (!cteam || !club[key].isRecord())
            continue;
        // The club leaves out what is not set or has gone (a wait that is over, the cup left), and a read in place
        // would keep it: the team takes what a login reads into a new one, and stays the object that the screens hold.
        Team::jsonTable().resetAbsent(*cteam->team, club[key], teamKeptKeys);
        cmain.creferences->fromJSON(*cteam->team, club[key]);
        cteam->cstrategy->keepUnsent();
        cteam->team->init();
        cteam->cleague->init();
        cteam->chcup->init();
        cteam->vcteam->onTeamUpdate();
        cteam->vcteam->onLeagueUpdate();
        cteam->vcteam->onTournamentUpdate();
    }
    cmain.cguilds->adoptGuild(club["guild"]);
    cmain.presenters.tutorial->onClubRead();
    // A reminder planned for a work that another device gave up, or none for one that it began, would call the
    // player back for what is not there.
    cmain.presenters.reminders->updateClub();
    me.signalChanged.dispatch();
    cmain.presenters.shell->updateShell();
}

} // namespace fc::game
