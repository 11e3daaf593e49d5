#include "game/viewcontroller/team/VCTeam.h"

#include "foundation/log/Log.h"
#include "game/controller/CMember.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/competition/CHCup.h"
#include "game/controller/competition/CLeague.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/team/CTeam.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/league/Tournament.h"
#include "game/model/match/Match.h"
#include "game/model/team/Team.h"
#include "game/view/cup/VTournament.h"
#include "game/view/exhibition/VExhibition.h"
#include "game/view/league/VLeague.h"
#include "game/view/league/VLeagueRewardDialog.h"
#include "game/view/league/VMatch.h"
#include "game/view/ranking/VRankingPage.h"
#include "game/view/records/VRecords.h"
#include "game/view/shell/VUI.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/VCUI.h"

namespace fc::game {

namespace {

Log& logger = Log::named("game.viewcontroller.VCTeam");

/// By id, since a page may still show a fixture that a reply has replaced.
bool isLocalFixture(const Team& team, const Match& match)
{
    return team.league && team.league->local &&
           std::ranges::count(team.league->matchs, match.matchId, &Match::matchId) > 0;
}

} // namespace

void VCTeam::showExhibition()
{
    logger.info("showExhibition");
    const auto page = cmain.vcui->showPage<VExhibition>();
    updateHeaderTeam();
    cmain.vcui->showPageTitle(lang().t("matches.exhibition"));
    cmain.vcui->showCurrency(Currency::TRAINING);
    cmain.cui->withLoadingModal(cteam.cmatches->getChallenges(), 0.5).then(this, [this](const Ladder& ladder) {
        showLadder(ladder);
    });
}

void VCTeam::showLadder(const Ladder& ladder)
{
    const auto challenge = [this](const TeamPtr& opponent) {
        return cteam.cmatches->playChallenge(opponent).then(this, [this](const Ladder& after) { showLadder(after); });
    };
    cmain.cui->getView<VExhibition>()->setup({.team = team(),
                                              .top3 = ladder.top3,
                                              .opponents = ladder.opponents,
                                              .teamFn = teamFn(),
                                              .playFn = {this, challenge}});
}

Promise<> VCTeam::showLeague()
{
    logger.info("showLeague");
    if (!team()->league)
        return joinLeague().then(this, [this] { return showLeague(); });

    const bool junior = team()->junior;
    cmain.vcui->showPage<VLeague>()->setup({.team = team(),
                                            .league = team()->league,
                                            .teamFn = teamFn(),
                                            .matchFn = matchFn(),
                                            .playFn = {this, [this] { return playLeagueMatch(); }},
                                            .strategyFn = {this, [this] { showStrategy(); }},
                                            .packFn = packFn(junior ? "juniorLeague" : "league")});
    team()->setNotification("league", 0);
    updateHeaderTeam();
    cmain.vcui->showPageTitle(lang().t(junior ? "leagues.junior" : "leagues.title"));
    cmain.vcui->showCurrency(Currency::TRAINING);
    return resolved();
}

Promise<> VCTeam::joinLeague()
{
    // The first name is the free one.
    const bool nameless = cmain.gxmember().premiumChangePseudo == 0;
    const Promise<> named = nameless ? cmain.cmember->changePseudo(true) : resolved();
    return named.then(this, [this] { return cmain.cui->withLoadingModal(cteam.cleague->get(), 0.1); });
}

Promise<> VCTeam::playLeagueMatch()
{
    const auto match = team()->league->getNextMatch(team().get());
    if (!match)
        return resolved();
    return cteam.cleague->play(match).then(this, [this] { return cteam.cleague->simulateBotMatches(); });
}

void VCTeam::showLeagueReward(const std::shared_ptr<League>& league)
{
    if (league->getRank(team().get()) > 0)
        cmain.cui->openDialog<VLeagueRewardDialog>()->setup({.league = *league, .team = *team()});
}

void VCTeam::onLeagueUpdate()
{
    // A page of another season, or of the other team, is left as it is: setting it up would drop the player's tab
    // and scroll, and it shows the new season when it is next opened.
    if (const auto page = cmain.cui->findView<VLeague>(); page && page->league() && page->league() == team()->league)
        refreshSoon(*page);
    refreshNextMatch();
}

void VCTeam::showTournament()
{
    cmain.vcui->showPage<VTournament>()->setup(
        {.tournament = team()->hcup, .teamFn = teamFn(), .matchFn = matchFn(), .leaveFn = {this, [this] {
                                                                                               leaveTournament();
                                                                                           }}});
    cmain.vcui->showPageTitle(lang().t("cup.title"));
    team()->setNotification("hcup", 0);
}

void VCTeam::leaveTournament()
{
    const auto page = cmain.cui->getView<VTournament>();
    // A page left open over a season's end may still show the cup that the server left and paid for then, in place
    // of the one the team plays now, which leaving would take from it.
    if (team()->hcup && page->tournament() == team()->hcup) {
        cteam.ccity->ccurrencies->addReward(team()->hcup->getReward(*team()));
        cteam.chcup->quit();
    }
    page->update();
    cmain.vcui->vui->menu->update();
    cmain.vcmenu->showHome();
}

void VCTeam::onTournamentUpdate()
{
    if (const auto page = cmain.cui->findView<VTournament>();
        page && page->tournament() && page->tournament() == team()->hcup)
        refreshSoon(*page);
    refreshNextMatch();
}

void VCTeam::refreshNextMatch()
{
    // The home and the menu offer the first team's next match, which a new season, a played match or a cup changes.
    if (!team()->junior && cmain.vcmenu)
        cmain.vcmenu->refreshNextMatch();
}

void VCTeam::showMatch(const std::shared_ptr<Match>& match)
{
    logger.info("showMatch");
    const auto showPage = [this, match] {
        cmain.vcui->showPage<VMatch>()->setup({.team = team(), .match = match, .teamFn = teamFn()});
    };
    if (!match->completed() || team()->junior || isLocalFixture(*team(), *match))
        return showPage();
    // A page may still show a season or a cup that has been left, whose replays the server has let go. Its page
    // still shows the score, where a refusal would reboot the game. Any other failure has been shown already.
    cteam.cmatches->replay(*match).otherwise(this, [showPage](const Err& error) {
        if (error.is(Err::NOT_FOUND))
            showPage();
    });
}

Callback<void(const std::shared_ptr<Match>&)> VCTeam::matchFn()
{
    return {this, [this](const std::shared_ptr<Match>& match) { showMatch(match); }};
}

void VCTeam::showRanking()
{
    logger.info("showRanking");
    const auto page = cmain.vcui->showPage<VRankingPage>();
    cmain.vcui->showPageTitle(lang().t("lib.general.ranking"));
    cmain.cui->withLoadingModal(cteam.cserver->ranking(), 0)
        .then(this,
              [this, page](const std::vector<TeamPtr>& teams) { page->setup({.teams = teams, .teamFn = teamFn()}); });
}

void VCTeam::showRecords()
{
    const std::string title = lang().t("teams.attributes.palmares");
    cmain.vcui->showComingTitle(title);
    cmain.cui->withLoadingModal(cteam.getRecords(), 0)
        .then(this,
              [this, title](const std::vector<ClubRecord>& records) {
                  cmain.vcui->showPage<VRecords>()->setup({.records = records});
                  cmain.vcui->showPageTitle(title);
              })
        // No page opens then, and what stays on screen must not keep the title of the records.
        .otherwise(this, [this] { cmain.vcui->restoreHeader(); });
}

} // namespace fc::game
