/*
 * Fills the menu, home and bank pages with the club's data and with callbacks that lead onwards.
 * Tiles, home buttons and the side menu all end in open, which hands most entries to the other
 * view-controllers. Opening a page takes two steps: showPage puts it on the stack, then a setup
 * fills it and the header gets its title. refreshNextMatch repeats only the setup, on pages that
 * already exist.
 */
#include "game/viewcontroller/VCMenu.h"

#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/city/CCurrencies.h"
#include "game/controller/community/CPayments.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/team/CTeam.h"
#include "game/model/league/League.h"
#include "game/model/team/Team.h"
#include "game/view/menu/VHome.h"
#include "game/view/menu/VMenu.h"
#include "game/view/shell/VUI.h"
#include "game/view/shop/VBankPage.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/guild/VCGuild.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "minigames/payments/Pack.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"
#include "multiplatform/payment/PaymentAPI.h"

namespace fc::game {

using Entry = VLateralMenu::Entry;

void VCMenu::show()
{
    setUpMenu(*cmain.vcui->showPage<VMenu>());
    showFirstTeamInHeader();
}

void VCMenu::setUpMenu(VMenu& menu)
{
    const GXMember& member = cmain.gxmember();
    VMenu::Setup setup{.city = member.city,
                       .team = member.team,
                       .juniorTeam = member.juniorTeam,
                       .nextMatch = cmain.ccity->cteam->cmatches->getNextMatch(),
                       .openFn = {this, [this](Entry entry) { return open(entry); }}};
    // Without a connected service both callbacks stay unset, and the menu is set up without them.
    if (const auto service = cmain.external.gamecenter(); service && service->isConnected()) {
        setup.achievementsFn = {this, [service] { return service->showAchievements(); }};
        setup.leaderboardFn = {this, [service] { return service->showLeaderboard("ranking"); }};
    }
    menu.setup(setup);
}

void VCMenu::showHome()
{
    setUpHome(*cmain.vcui->showPage<VHome>());
    showFirstTeamInHeader();
}

void VCMenu::refreshNextMatch()
{
    // These pages keep the match that they were opened on, which the page stack may bring back long after it was
    // played, or after a new season or cup has given the team another. Only a new match sets them up again, which
    // would bring the home's cards back to the middle under the player's finger.
    // The club may still be loading, its matches known before its team has a controller.
    if (!cmain.ccity || !cmain.ccity->cteam)
        return;
    const auto next = cmain.ccity->cteam->cmatches->getNextMatch();
    // Only the page is set up, not the header, which may belong to another page on top.
    if (const auto home = cmain.cui->findView<VHome>(); home && home->match() != next)
        setUpHome(*home);
    if (const auto menu = cmain.cui->findView<VMenu>(); menu && menu->nextMatch() != next)
        setUpMenu(*menu);
}

// Needs the club and its team controller to be there, which refreshNextMatch checks before it
// calls.
void VCMenu::setUpHome(VHome& home)
{
    const auto& team = cmain.gxmember().team;
    const auto match = cmain.ccity->cteam->cmatches->getNextMatch();
    // The home gets the league only if the club's next match is also the league's next one for
    // this team; for any other match it gets null.
    const bool inLeague = team->league && team->league->getNextMatch(team.get()) == match;
    const auto opening = [this](Entry entry) {
        return Callback<Promise<>()>{this, [this, entry] { return open(entry); }};
    };
    home.setup({.city = cmain.gxmember().city,
                .team = team,
                .match = match,
                .league = inLeague ? team->league : nullptr,
                .playFn = opening(Entry::league),
                .teamFn = {this, [this](const auto& shown) { VCTeam::first(cmain).showTeam(shown); }},
                .stadiumFn = opening(Entry::stadium),
                .trainingFn = opening(Entry::training),
                .recruitFn = opening(Entry::recruit)});
}

Promise<> VCMenu::showBank()
{
    // A copy, so that leaving out the special items does not take them from the member's own list.
    multiplatform::PaymentItems offered = cmain.gxmember().iaps;
    std::erase_if(offered, [](const auto& item) { return item->special; });
    // The prices may take a while; the title says meanwhile where the tap leads.
    cmain.vcui->showComingTitle(lang().t("lib.payments.title"));
    return cmain.cui->withLoadingModal(cmain.external.payment()->getItems(std::move(offered)))
        .then(
            this, [this](const multiplatform::PaymentItems& items) { openBank(items); },
            [this](const Err& error) {
                // The coming title was shown without being stored for the page, so the stored
                // header of the page still on show can be put back.
                cmain.vcui->restoreHeader();
                // Thrown again so that the caller's promise fails too, instead of looking like an
                // opened bank.
                throw error;
            });
}

void VCMenu::openBank(const multiplatform::PaymentItems& items)
{
    // The quantity is what the player wants on top of the balance, while withCurrency is given the
    // total: with 300 in hand and 200 wanted, it gets 500. The counter is shown first, and the
    // header remembers it for this page.
    const auto buyCurrency = [this](Currency::Kind kind, double quantity) {
        cmain.vcui->showCurrency(kind);
        return cmain.ccity->ccurrencies->withCurrency(kind, cmain.ccity->city->balance(kind) + quantity);
    };
    // Reached only once the prices have arrived, so a failed load leaves the packs marked as new.
    for (const auto& pack : cmain.gxmember().packs)
        pack->isNew = false;
    cmain.vcui->showPage<VBankPage>()->setup(
        {.packFn = {this, [this] { return cmain.cpayments->getPack("bank"); }},
         .items = items,
         .premiumFn = {this, [this](const CPayments::Item& item) { return cmain.cpayments->purchaseItem(item); }},
         .currencyFn = {this, buyCurrency}});
    // Has to follow showPage: the title is stored under the page that the header currently belongs
    // to, and this time it must be the bank.
    cmain.vcui->showPageTitle(lang().t("lib.payments.title"));
}

Promise<> VCMenu::open(Entry entry)
{
    // Entries that return a promise let the caller wait for them or see them fail. The others
    // break out and count as done at once. There is no default, so a new entry without a case
    // would open nothing and still resolve.
    switch (entry) {
    case Entry::home: showHome(); break;
    case Entry::stadium: cmain.vcui->showStadium(); break;
    case Entry::strategy: VCTeam::first(cmain).showStrategy(); break;
    case Entry::training: VCTeam::first(cmain).showTraining(); break;
    case Entry::recruit: VCTeam::first(cmain).showAuctions(); break;
    case Entry::league: return VCTeam::first(cmain).showLeague();
    case Entry::cup: VCTeam::first(cmain).showTournament(); break;
    case Entry::exhibition: VCTeam::first(cmain).showExhibition(); break;
    case Entry::junior: VCTeam::junior(cmain).showLeague(); break;
    case Entry::bank: return showBank();
    case Entry::guild: return cmain.vcguild->showGuilds();
    case Entry::ranking: VCTeam::first(cmain).showRanking(); break;
    case Entry::records: VCTeam::first(cmain).showRecords(); break;
    case Entry::settings: return cmain.cui->showOptions();
    }
    return resolved();
}

// A page just opened starts with the title and team that the header was showing, so both are
// replaced here, after showPage.
void VCMenu::showFirstTeamInHeader()
{
    VCTeam::first(cmain).updateHeaderTeam();
    cmain.vcui->showPageTitle();
}

} // namespace fc::game
