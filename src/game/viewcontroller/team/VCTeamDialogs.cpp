#include "foundation/log/Log.h"
#include "foundation/records/MiniGameGuild.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/competition/CMatches.h"
#include "game/controller/team/CInfirmary.h"
#include "game/controller/team/CTeamServer.h"
#include "game/model/team/Team.h"
#include "game/view/player/VPlayerProfileDialog.h"
#include "game/view/player/VPlayerUpgradeDialog.h"
#include "game/view/team/VTeamDialog.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/guild/VCGuild.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "minigames/guilds/MiniGameGuilds.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameDialogViewStack.h"

namespace fc::game {

namespace {
Log& logger = Log::named("game.viewcontroller.VCTeam");
}

void VCTeam::showTeam(const TeamPtr& shown)
{
    logger.info("showTeam");
    VTeamDialog* const dialog = cmain.cui->openDialog<VTeamDialog>().get();
    const auto playFriendly = [this, dialog] {
        // Hiding them all disposes of this dialog at once.
        const TeamPtr opponent = dialog->team();
        dialog->hide();
        cmain.cui->hideAllDialogs();
        return cteam.cmatches->playFriendly(opponent);
    };
    const auto showGuild = [this, dialog] {
        cmain.vcguild->showGuild(dialog->team()->guild);
        dialog->hide();
    };
    // A team's id is its owner's member id.
    const auto invite = [this, dialog] { return game.guilds->showMemberInviteConfirm(dialog->team()->teamId); };
    // The team that the dialog shows came with its guild, which a member kicked here or on another device has left:
    // kept, it would name the guild under his club while the dialog offers to invite him into it.
    const auto showWhatIsLeft = [this, dialog] {
        const auto& guild = cmain.gxmember().guild;
        if (const TeamPtr& team = dialog->team();
            team && team->guild && guild && team->guild->guildId == guild->guildId && !guild->getMember(team->teamId))
            team->guild = nullptr;
        dialog->update();
    };
    const auto editMember = [this, dialog, showWhatIsLeft]() -> Promise<> {
        const auto& guild = cmain.gxmember().guild;
        const auto member = guild ? guild->getMember(dialog->team()->teamId) : nullptr;
        // Either of the two may have left the guild since the button was shown.
        if (!member) {
            showWhatIsLeft();
            return resolved();
        }
        return game.guilds->showMemberEdit(member)
            .then(this, [this] { cmain.vcguild->updateGuild(); })
            .then(dialog, showWhatIsLeft);
    };
    // Read again with the club, the guild may have lost him while the dialog is open.
    shownTeamsGuild_.cancel();
    if (const auto& guild = cmain.gxmember().guild)
        shownTeamsGuild_ = guild->signalChanged.add(dialog, showWhatIsLeft);
    dialog->setup({.team = shown,
                   .playerFn = playerFn(),
                   .friendlyFn = {this, playFriendly},
                   .guildFn = {this, showGuild},
                   .inviteFn = {this, invite},
                   .guildMemberEditFn = {this, editMember}});

    if (shown && shown->players.empty())
        cmain.cui->withLoadingModal(cteam.cserver->get(shown->teamId), 0).then(dialog, [dialog](const TeamPtr& full) {
            dialog->setup({.team = full});
        });
}

void VCTeam::showPlayer(const PlayerPtr& player)
{
    logger.info("showPlayer", player->toString());
    const GXMember& me = cmain.gxmember();
    // The dialog counts down on the player's own team, while the wait between two recruits is the first team's.
    if (player->own() && player->junior())
        me.juniorTeam->juniorRecruitTime = me.team->juniorRecruitTime;

    // A dialog may show either of the club's teams, whichever opened it.
    CTeam& owner = (player->junior() ? junior(cmain) : first(cmain)).cteam;
    const std::weak_ptr<VPlayerProfileDialog> dialog = cmain.cui->openDialog<VPlayerProfileDialog>();
    const auto heal = [&owner, player, dialog] {
        return owner.cinfirmary->heal(player).then(&owner, [dialog] {
            if (const auto open = dialog.lock())
                open->update();
        });
    };
    const auto confirmed = [=, this](const char* action, const std::function<Promise<>()>& perform) {
        return ui::Action(this, [=, this] {
            const Record params{{"player", player->name}, {"price", player->sellPrice}};
            return cmain.cui->showConfirm(lang().t(std::string("players.actions.") + action + ".confirm", params))
                .then(this, perform)
                .then(this, [dialog] {
                    if (const auto open = dialog.lock())
                        open->hide();
                });
        });
    };
    const auto recruit = [this, player] {
        return first(cmain).cteam.recruitJunior(player).then(this, [this] { first(cmain).showStrategy(); });
    };
    dialog.lock()->setup({.player = player,
                          .healFn = {this, heal},
                          .sellFn = confirmed("sell", [&owner, player] { return owner.sell(player); }),
                          .dismissFn = confirmed("dismiss", [&owner, player] { return owner.dismiss(player); }),
                          .recruitFn = confirmed("recruit", recruit)});

    if (player->own() && !player->junior())
        cmain.vcui->showCurrency(Currency::HEALS);
}

void VCTeam::onPlayerUpgrade(const std::vector<PlayerUpgrade>& upgrades)
{
    for (const PlayerUpgrade& upgrade : upgrades)
        if (ArrayUtils::contains(team()->players, upgrade.player))
            upgrades_.push_back(upgrade);
    showNextUpgrade();
}

void VCTeam::showNextUpgrade()
{
    auto& layer = *cmain.cui->root().layerDialogs;
    if (upgrades_.empty())
        return dialogsClosed_.cancel();
    // A turn later, when the layer has finished with the dialog that left.
    dialogsClosed_ =
        layer.signalLastViewRemoved.add(this, [this] { resolved().then(this, [this] { showNextUpgrade(); }); });
    if (layer.views.empty()) {
        cmain.cui->openDialog<VPlayerUpgradeDialog>()->setup(upgrades_.front());
        upgrades_.pop_front();
    }
}

} // namespace fc::game
