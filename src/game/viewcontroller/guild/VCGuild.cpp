#include "game/viewcontroller/guild/VCGuild.h"

#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CCity.h"
#include "game/controller/community/CGuilds.h"
#include "game/controller/team/CTeam.h"
#include "game/controller/team/CTeamServer.h"
#include "game/view/chat/VChatPanel.h"
#include "game/view/guild/VGuild.h"
#include "game/view/guild/VGuilds.h"
#include "game/view/guild/VGuildsRanking.h"
#include "game/view/shell/VHeader.h"
#include "game/view/shell/VUI.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/team/VCTeam.h"

namespace fc::game {

namespace {

constexpr double modalDelay = 0.5;
constexpr int rankingLength = 100;

} // namespace

Promise<> VCGuild::showGuilds()
{
    const GuildPtr own = cmain.gxmember().guild;
    return own ? showGuild(own) : showSearch();
}

Promise<> VCGuild::showSearch()
{
    const auto page = cmain.vcui->showPage<VGuilds>();
    const auto search = [this, &shown = *page](const std::string& text) {
        cmain.cui->withLoadingModal(cmain.cguilds->find(text), modalDelay)
            .then(&shown, [&shown](const CGuilds::Guilds& found) { shown.setup({.result = found}); });
    };
    const auto create = [this] { return cmain.cguilds->showCreate().then(this, [this] { return onEntered(); }); };
    page->setup({.searchFn = {this, search},
                 .guildFn = {this, [this](const GuildPtr& guild) { showGuild(guild); }},
                 .createFn = {this, create},
                 .rankingFn = {this, [this] { return showRanking(); }}});
    cmain.vcui->showPageTitle(lang().t("guilds.title"));
    cmain.vcui->showCurrency(Currency::MONEY);
    return cmain.cui->withLoadingModal(cmain.cguilds->find(), modalDelay)
        .then(page.get(), [&shown = *page](const CGuilds::Guilds& found) { shown.setup({.recommended = found}); });
}

Promise<> VCGuild::showGuild(const GuildPtr& guild)
{
    const Promise<GuildPtr> loaded = guild->complete ? resolvedWith(guild) : cmain.cguilds->load(guild->guildId, guild);
    return cmain.cui->withLoadingModal(loaded, modalDelay).then(this, [this, guild] { openPage(guild); });
}

void VCGuild::openPage(const GuildPtr& guild)
{
    CGuilds& guilds = *cmain.cguilds;
    const auto enter = [this] { return onEntered(); };
    const auto reopen = [this] { return showGuilds(); };
    cmain.vcui->showPage<VGuild>()->setup(
        {.guild = guild,
         .rankingFn = {this, [this] { return showRanking(); }},
         .joinFn = {this,
                    [this, &guilds, guild, enter] { return guilds.showJoinConfirm(guild->guildId).then(this, enter); }},
         .requestFn = {this, [&guilds, guild] { guilds.showRequestConfirm(guild->guildId); }},
         .leaveFn = {this, [this, &guilds] { return guilds.showLeaveConfirm().then(this, [this] { onLeft(); }); }},
         .requestsFn = {this,
                        [this, &guilds, guild, reopen] { return guilds.showRequestsList(guild).then(this, reopen); }},
         .editFn = {this, [this, &guilds, reopen] { return guilds.showEdit().then(this, reopen); }},
         .memberFn = {this, [this](const MiniGameGuildMember& member) { showTeamOf(member); }}});
    cmain.vcui->showPageTitle(lang().t("guilds.title"));
}

// The way back must not lead to the search any more.
Promise<> VCGuild::onEntered()
{
    cmain.vcui->show();
    cmain.vcui->showStadium();
    cmain.vcmenu->show();
    return showGuilds();
}

// The page stays one of the pages: binding the shell afresh would give it the city's header, with the money counter
// and the callouts that belong over the city.
void VCGuild::onLeft()
{
    cmain.vcui->vui->sideChat->update();
    cmain.vcui->vui->header->backFn();
}

void VCGuild::showTeamOf(const MiniGameGuildMember& member)
{
    cmain.cui->withLoadingModal(cmain.ccity->cteam->cserver->get(member.memberId), 0)
        .then(this, [this](const std::shared_ptr<Team>& team) {
            if (team)
                VCTeam::first(cmain).showTeam(team);
        });
}

void VCGuild::updateGuild()
{
    const auto page = cmain.cui->findView<VGuild>();
    if (!page || !page->guild())
        return;
    page->update();
    // The player has joined or left the guild on the page, on another device of the club or by his chief's hand: its
    // members, their number and its points are read again, into the record that the page shows.
    // A guild goes with its last member, here or on another device: the page on show then goes back, as the leave
    // itself does, and the player is told nothing, since he has done what he meant to.
    const auto shown = page->guild();
    cmain.cguilds->loadAgain(shown->guildId, shown)
        .then(
            page.get(), [&page = *page](const GuildPtr&) { page.update(); },
            [this, &page = *page, shown](const Err& error) {
                const VUI& shell = *cmain.vcui->vui;
                if (error.is(CGuilds::guildGone) && page.guild() == shown && shell.views->current.get() == &page)
                    shell.header->backFn();
            });
}

Promise<> VCGuild::showRanking()
{
    const auto dialog = cmain.cui->openDialog<VGuildsRanking>();
    const auto open = [this, &shown = *dialog](const GuildPtr& guild) {
        shown.hide();
        showGuild(guild);
    };
    return cmain.cui->withLoadingModal(cmain.cguilds->ranking({}, 0, rankingLength))
        .then(dialog.get(), [this, open, &shown = *dialog](const CGuilds::Guilds& best) {
            shown.setup({.guilds = best, .guildFn = {this, open}});
        });
}

} // namespace fc::game
