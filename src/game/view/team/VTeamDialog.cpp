/*
 * Presents a team under a header strip, with its squad below and the actions that fit the member's
 * relation to it. init builds the parts, setup stores the team and the handlers, and update fills
 * the parts from those members. Visibility and layout are linked: updateButtons ends in resize,
 * because the squad's height depends on whether an action shows.
 */
#include "game/view/team/VTeamDialog.h"

#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/Patch.h"
#include "game/CMain.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/model/team/Team.h"
#include "game/view/league/VLeagueEmblem.h"
#include "game/view/player/VQuality.h"
#include "game/view/player/VSquadPlayerItem.h"
#include "game/view/team/VTeamName.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

#include <algorithm>
#include <array>

namespace fc::game {

namespace {
constexpr int inset = 20;
}

void VTeamDialog::init()
{
    VDialog::init();
    name = "teamDialog";
    picture_ = add<ui::Image>(assets().page("player"));
    strip_ = addChild(theme().createImage("items/item_background_light"));
    strip_->setScaleY(1.8);
    teamName_ = add<VTeamName>(cmain());
    quality_ = add<VQuality>(cmain());
    emblem_ = add<VLeagueEmblem>(cmain());

    squad_ = addChild(theme().createInfiniteList<VSquadPlayerItem>());
    squad_->name = "squad";
    squad_->signalClick.add(this, [this] {
        // A click can arrive without a selected item, and then nobody is reported.
        if (const auto player = squad_->selectedItem())
            playerFn_(*player);
    });

    friendly_ = addAction("friendly", theme().createButtonMain(lang().t("teams.actions.friendly")));
    guild_ = addAction("viewGuild", theme().createButtonColor("orange", lang().t("lib.guilds.view")));
    invite_ = addAction("invite", theme().createButtonColor("yellow", lang().t("lib.guilds.invite")));
    edit_ = addAction("editMember", theme().createButtonColor("blue", lang().t("lib.guilds.edit")));
}

std::shared_ptr<ui::Button> VTeamDialog::addAction(const std::string& action, std::shared_ptr<ui::Button> button)
{
    button->name = action;
    // One fixed width lets resize line the buttons up whatever their texts.
    button->setW(300);
    return addChild(std::move(button));
}

void VTeamDialog::setup(const Setup& setup)
{
    patch(team_, setup.team);
    patch(playerFn_, setup.playerFn);
    patch(friendly_->click, setup.friendlyFn);
    patch(guild_->click, setup.guildFn);
    patch(invite_->click, setup.inviteFn);
    patch(edit_->click, setup.guildMemberEditFn);
    // update reads the stored members alone, so it can also run later without a new setup.
    update();
}

void VTeamDialog::update()
{
    teamName_->setup({.team = team_});
    quality_->setQuality(team_ ? team_->getAttribute(Player::Attribute::quality) : 0);
    emblem_->setup({.team = team_, .league = team_ ? team_->league : nullptr});
    squad_->setItems(team_ ? team_->players : std::vector<std::shared_ptr<Player>>());
    updateButtons();
}

// A team's id is its owner's member id.
void VTeamDialog::updateButtons()
{
    const GXMember& me = cmain().gxmember();
    const MiniGameGuild* const guild = team_ ? me.guild.get() : nullptr;
    // The team owner's entry in the member's own guild, or null if there is no team, no guild or
    // no such entry.
    const auto fellow = guild ? guild->getMember(team_->teamId) : nullptr;
    // Another's guild comes without its members, so the ids are compared too.
    const bool inOtherGuild = team_ && team_->guild && !team_->guild->getMember(me.memberId) &&
                              !(guild && guild->guildId == team_->guild->guildId);

    friendly_->setVisible(team_ && !team_->own());
    guild_->setVisible(inOtherGuild);
    // Inviting needs a missing fellow and editing an existing one, so the two buttons are never
    // visible together and can share a place in resize.
    invite_->setVisible(guild && !fellow && guild->canInvite(me.memberId));
    // A fellow is found through the guild alone, so the guild is not null once the first test
    // holds.
    edit_->setVisible(fellow && guild->isAdmin(me.memberId) && guild->hasRights(me.memberId, fellow->rights));
    // The visible buttons may have changed, and with them the room for the squad.
    resize(w(), h());
}

void VTeamDialog::resize(double width, double height)
{
    VDialog::resize(width, height);
    const double buttonsY = innerB() - friendly_->h();
    friendly_->setPosition(innerL(), buttonsY);
    edit_->setPosition(innerR() - edit_->w(), buttonsY);
    invite_->setPosition(edit_->x(), buttonsY);
    guild_->setPosition(edit_->x() - spacing.gap - guild_->w(), buttonsY);

    // The squad hangs from the strip and the picture ends at the squad, so the header, the squad
    // and the picture are laid out in that order.
    layOutHeader();
    squad_->setPosition(strip_->x(), ui::Spacing::below(*strip_, inset));
    // Without an action, as for the player's own club, the squad takes the buttons' place.
    const bool acts = std::ranges::any_of(std::array{friendly_, guild_, invite_, edit_}, &ui::Button::visible);
    // With innerB at 800, buttons 80 high and a gap of 10, the squad ends at 710; without buttons
    // it ends at 780.
    squad_->resize(strip_->width(), (acts ? buttonsY - spacing.gap : innerB() - inset) - squad_->y());
    picture_->setPosition(innerL(), innerT());
    picture_->setWidth(innerW());
    picture_->setHeight(ui::Spacing::below(*squad_) - innerT());
}

void VTeamDialog::layOutHeader()
{
    strip_->setPosition(innerL() + inset, innerT() + inset);
    strip_->setWidth(innerW() - 2 * inset);
    // Centres a part on the strip's height: on a strip at y 40 that is 90 high, a part 60 high
    // goes to y 55.
    const auto place = [this](ui::Container& part, double x) {
        part.setPosition(x, strip_->y() + half(strip_->height() - part.h()));
    };
    place(*teamName_, strip_->x() + inset);
    // The quality starts where the name ends, so the name must be placed first.
    place(*quality_, ui::Spacing::right(*teamName_, inset));
    place(*emblem_, ui::Spacing::right(*strip_) - emblem_->w());
}

} // namespace fc::game
