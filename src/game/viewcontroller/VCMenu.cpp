#include "game/viewcontroller/VCMenu.h"

#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/team/CTeam.h"
#include "game/model/league/League.h"
#include "game/model/team/Team.h"
#include "game/view/menu/VHome.h"
#include "game/view/menu/VMenu.h"
#include "game/view/shell/VUI.h"
#include "game/viewcontroller/VCUI.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"

namespace fc::game {

using Entry = VLateralMenu::Entry;

void VCMenu::show()
{
    const GXMember& member = cmain.gxmember();
    VMenu::Setup setup{.city = member.city,
                       .team = member.team,
                       .juniorTeam = member.juniorTeam,
                       .nextMatch = cmain.ccity->cteam->cmatches->getNextMatch(),
                       .openFn = {this, [this](Entry entry) { return open(entry); }}};
    if (const auto service = cmain.external.gamecenter(); service && service->isConnected()) {
        setup.achievementsFn = {this, [service] { return service->showAchievements(); }};
        setup.leaderboardFn = {this, [service] { return service->showLeaderboard("ranking"); }};
    }
    cmain.vcui->showPage<VMenu>()->setup(setup);
    showFirstTeamInHeader();
}

void VCMenu::showHome()
{
    const auto& team = cmain.gxmember().team;
    const auto match = cmain.ccity->cteam->cmatches->getNextMatch();
    const bool inLeague = team->league && team->league->getNextMatch(team.get()) == match;
    const auto opening = [this](Entry entry) {
        return Callback<Promise<>()>{this, [this, entry] { return open(entry); }};
    };
    cmain.vcui->showPage<VHome>()->setup({.city = cmain.gxmember().city,
                                          .team = team,
                                          .match = match,
                                          .league = inLeague ? team->league : nullptr,
                                          .playFn = opening(Entry::league),
                                          .teamFn = teamFn,
                                          .stadiumFn = opening(Entry::stadium),
                                          .trainingFn = opening(Entry::training),
                                          .recruitFn = opening(Entry::recruit)});
    showFirstTeamInHeader();
}

Promise<> VCMenu::showBank()
{
    return bankFn().value_or(resolved());
}

Promise<> VCMenu::open(Entry entry)
{
    switch (entry) {
    case Entry::home: showHome(); break;
    case Entry::stadium: cmain.vcui->showStadium(); break;
    case Entry::strategy: strategyFn(); break;
    case Entry::training: trainingFn(); break;
    case Entry::recruit: recruitFn(); break;
    case Entry::league: leagueFn(); break;
    case Entry::cup: hcupFn(); break;
    case Entry::exhibition: exhibitionFn(); break;
    case Entry::junior: juniorFn(); break;
    case Entry::bank: return showBank();
    case Entry::guild: guildFn(); break;
    case Entry::ranking: rankingFn(); break;
    case Entry::records: recordsFn(); break;
    case Entry::settings: return cmain.cui->showOptions();
    }
    return resolved();
}

void VCMenu::showFirstTeamInHeader()
{
    cmain.vcui->vui->header->setup({.team = cmain.gxmember().team});
    cmain.vcui->showPageTitle();
}

} // namespace fc::game
