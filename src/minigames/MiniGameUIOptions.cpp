/*
 * Builds the options dialog out of rows of toggles, selects and buttons, each wired to the setting
 * or page it stands for. The helpers at the top make one control each and take a callback, while
 * the add methods decide which controls apply, read their current state and hand the row to
 * `addRow`. Rows aimed at the same group slot share a group, which is created with its first row,
 * so the order of the add calls also sets the order of the groups. State is read while the dialog
 * is being built, and changes are applied as soon as the player makes them, with no confirming
 * step.
 */
#include "foundation/localization/Lang.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/MiniGameSound.h"
#include "minigames/MiniGameUI.h"
#include "minigames/authentificator/MiniGameAuthentificator.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/member/Member.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/push/MiniGamePush.h"
#include "minigames/server/MiniGameServer.h"
#include "minigames/view/dialogs/VMiniGameOptionsDialog.h"
#include "minigames/view/dialogs/VMiniGameOptionsGroup.h"
#include "minigames/view/theme/MiniGameTheme.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/facebook/FacebookAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"
#include "multiplatform/push/PushAPI.h"
#include "platform/runtime/Utf8.h"
#include "ui/controls/ButtonToggle.h"
#include "ui/controls/Select.h"

namespace fc::minigames {

namespace {

using Controls = std::vector<std::shared_ptr<ui::Button>>;
using GroupSlot = std::shared_ptr<VMiniGameOptionsGroup> VMiniGameOptionsDialog::*;

/// A group joins the list when its first row is added.
void addRow(VMiniGameOptionsDialog& dialog, GroupSlot slot, const Controls& controls)
{
    // A method may find that none of its controls apply. Returning here keeps an empty group out
    // of the dialog.
    if (controls.empty())
        return;
    auto& group = dialog.*slot;
    // The slot names a member of the dialog, so later rows find the group made by the first:
    // sound, push and messaging options all end up in `settingsGroup`.
    if (!group) {
        group = dialog.game->theme().createOptionsGroup();
        dialog.addGroup(group);
    }
    group->addOptions(controls);
}

/// `change` gets the toggle's new state.
std::shared_ptr<ui::Button> settingToggle(MiniGame& game, const std::string& keyOff, const std::string& keyOn, bool on,
                                          std::function<void(bool)> change)
{
    auto toggle = game.theme().createButtonToggle(game.lang->t(keyOff), game.lang->t(keyOn));
    toggle->name = keyOn;
    toggle->setSelected(on);
    // The toggle owns this handler, so the handler refers to it by reference; holding a shared
    // pointer would keep the toggle alive for good.
    toggle->click = {toggle.get(), [&self = *toggle, change = std::move(change)] { change(self.selected()); }};
    return toggle;
}

// The toggle shows the wanted state while `change` is running, and goes back if that fails: a
// failed link has `link` true, so the toggle returns to false.
std::shared_ptr<ui::Button> linkToggle(MiniGame& game, const std::string& type, bool linked,
                                       std::function<Promise<>(bool link)> change)
{
    auto toggle = game.theme().createOptionsLinkButtonToggle(type);
    toggle->name = "link." + type;
    toggle->setSelected(linked);
    toggle->enableSecureClick();
    toggle->click = {toggle.get(), [&game, &self = *toggle, change = std::move(change)] {
                         const bool link = self.selected();
                         // The failure gets two separate handlers with different owners. Putting
                         // the toggle back is tied to the toggle and lapses with it, while
                         // reporting is tied to the game's error handler and outlives the dialog.
                         const Promise<> changed = change(link);
                         // Unlinking closes the dialog, so the error must not depend on the toggle.
                         changed.otherwise(&self, [&self, link] { self.setSelected(!link); });
                         return changed.otherwise(game.errors.get(), game.errors->getHandleError());
                     }};
    return toggle;
}

/// Shows each value as the text of `prefix` followed by it.
std::shared_ptr<ui::Button> settingSelect(MiniGame& game, const std::string& prefix, Value::List values,
                                          const std::string& value, std::function<void(const std::string&)> change)
{
    auto select = game.theme().createSelect();
    select->name = prefix;
    // With the prefix "lib.languages", the value "de" is shown as the text of "lib.languages.de".
    // An empty value shows nothing instead of looking up a key that ends in a dot.
    select->setFormatText({&game, [&game, prefix](const Value& shown) {
                               return shown.truthy() ? game.lang->t(prefix + "." + shown.text()) : "";
                           }});
    select->setValues(std::move(values));
    // Set before the listener is added, so that filling in the current value is not reported as a
    // choice of the player.
    select->setValue(value);
    // Every choice is kept, not only the first of an opening: the select shows the last one, and the player who
    // changes their mind before closing the dialog must not see a choice that was thrown away.
    select->signalChanged.add(select.get(),
                              [&self = *select, change = std::move(change)] { change(self.value().text()); });
    return select;
}

std::shared_ptr<ui::Button> pageButton(MiniGame& game, const std::string& key, std::function<void()> open)
{
    auto button = game.theme().createOptionsButton(game.lang->t(key));
    button->name = key;
    // The handler is tied to the game and not to the button, as it needs nothing from the button.
    button->click = {&game, std::move(open)};
    button->enableSecureClick();
    return button;
}

} // namespace

Promise<> MiniGameUI::showOptions(bool all)
{
    // A new dialog is built for each opening and disposed of on closing, so its controls start
    // from the current settings and not from those of an earlier opening.
    return showDialog(createOptions(all), true);
}

std::shared_ptr<VMiniGameOptionsDialog> MiniGameUI::createOptions(bool all)
{
    auto dialog = theme().createOptionsDialog();
    // Without `all` the dialog comes back with no groups added, for the caller to fill. The order
    // below is the order on screen, apart from rows that join a group already there. Each step is
    // virtual, so a subclass can replace one and keep the rest.
    if (all) {
        addSaveOptions(*dialog, game.options.loginServiceGameCenterEnabled, game.options.loginServiceFacebookEnabled);
        addLangOptions(*dialog);
        addSoundOptions(*dialog);
        addPushOptions(*dialog);
        addMessagingOptions(*dialog);
        addSupportOptions(*dialog);
        addLegalOptions(*dialog);
    }
    return dialog;
}

void MiniGameUI::addSaveOptions(VMiniGameOptionsDialog& dialog, bool gamecenter, bool facebook)
{
    MiniGameAuthentificator& login = *game.server->authentificator;
    Controls toggles;
    // The toggle needs both the game's option and a service that is available on this device. Its
    // first state is whether the service is connected.
    if (const auto& service = *game.external.gamecenter(); gamecenter && service.isAvailable())
        toggles.push_back(linkToggle(game, service.type, service.isConnected(), [&login](bool link) {
            return link ? login.linkGamecenter(true) : login.unlinkGamecenter();
        }));
    // Left out when the game already runs inside Facebook. Unlike the toggle above, the first
    // state comes from the member's stored id and not from the service.
    if (facebook && game.external.facebook()->isAvailable() && !game.config["inFacebook"].truthy())
        toggles.push_back(linkToggle(game, "facebook", !game.member->me->facebookId.empty(), [&login](bool link) {
            return link ? login.linkFacebook(true) : login.unlinkFacebook();
        }));
    addRow(dialog, &VMiniGameOptionsDialog::saveGroup, toggles);
}

void MiniGameUI::addLangOptions(VMiniGameOptionsDialog& dialog)
{
    // With one language or none there is nothing to choose.
    if (game.options.languages.size() < 2)
        return;
    Value::List codes(game.options.languages.begin(), game.options.languages.end());
    // Sorted by the language names as the player reads them in the current language, not by code.
    // Lower case keeps capitals from affecting the order, and the stable sort leaves equal names
    // in their configured order.
    std::ranges::stable_sort(codes, {}, [this](const Value& code) {
        return Utf8::toLower(game.lang->t("lib.languages." + Utf8::toLower(code.text())));
    });
    const auto change = [this](const std::string& code) {
        Member& me = *game.member->me;
        // The select reports every change, so picking the current language must neither save nor
        // reboot.
        if (code == me.language)
            return;
        me.language = code;
        me.data.set("language", code);
        // The reboot waits until the save has ended, since it would otherwise restart the game
        // while the new language is still being written.
        game.save().after(this, [this] { game.booter->reboot(); });
    };
    addRow(dialog, &VMiniGameOptionsDialog::profileGroup,
           {settingSelect(game, "lib.languages", codes, game.member->me->language, change)});
}

void MiniGameUI::addSoundOptions(VMiniGameOptionsDialog& dialog, bool fx, bool bg)
{
    Controls toggles;
    // The setter is passed as a member pointer, so effects and music share one handler. The same
    // key serves for both states, so the text stays the same and only the toggle's look tells on
    // from off.
    const auto add = [&](const std::string& key, bool on, void (MiniGameSound::*set)(bool)) {
        toggles.push_back(settingToggle(game, key, key, on, [this, set](bool enabled) {
            (*game.sounds.*set)(enabled);
            game.save();
        }));
    };
    if (fx)
        add("lib.options.sound.fx", game.sounds->fxEnabled(), &MiniGameSound::setFxEnabled);
    if (bg)
        add("lib.options.sound.bg", game.sounds->bgEnabled(), &MiniGameSound::setBgEnabled);
    addRow(dialog, &VMiniGameOptionsDialog::settingsGroup, toggles);
}

void MiniGameUI::addPushOptions(VMiniGameOptionsDialog& dialog)
{
    // The row appears only where push works and the service lets the game itself turn it off.
    if (const auto& service = *game.external.push(); !service.isAvailable() || !service.canBeDisabledInApp())
        return;
    addRow(dialog, &VMiniGameOptionsDialog::settingsGroup,
           {settingToggle(game, "lib.options.push.disabled", "lib.options.push.enabled", game.push->enabled(),
                          [this](bool enabled) { game.push->setEnabled(enabled); })});
}

void MiniGameUI::addMessagingOptions(VMiniGameOptionsDialog& dialog)
{
    // Read anew at each call and not stored once, because the select may report several choices
    // while the dialog is open.
    const auto allowed = [this] { return game.member->getMemberData()["messagesAllowed"].truthy(); };
    const auto change = [this, allowed](const std::string& senders) {
        // Saves only a real change. With the setting on, "guild" compares false with true and is
        // stored; choosing "guild" again compares false with false and does nothing. A setting
        // that was never stored reads as "guild".
        if ((senders == "all") != allowed()) {
            game.member->getMemberData().set("messagesAllowed", senders == "all");
            game.save();
        }
    };
    addRow(dialog, &VMiniGameOptionsDialog::settingsGroup,
           {settingSelect(game, "lib.options.messages", {"guild", "all"}, allowed() ? "all" : "guild", change)});
}

void MiniGameUI::addSupportOptions(VMiniGameOptionsDialog& dialog, bool support, bool facebook, bool forum)
{
    Controls buttons;
    if (support)
        buttons.push_back(pageButton(game, "lib.general.support", [this] { game.goSupport(); }));
    // The address is copied into the handler, which runs long after this scope has ended. An empty
    // or missing address leaves the button out.
    if (const std::string url = game.config["fbPageUrl"].textOr(); facebook && !url.empty())
        buttons.push_back(pageButton(game, "lib.fb.fanpage", [this, url] { game.goUrl(url); }));
    // The configured address only decides whether the button appears; `goForum` takes no address
    // from here.
    if (forum && game.config["forumUrl"].truthy())
        buttons.push_back(pageButton(game, "lib.general.forum", [this] { game.goForum(); }));
    addRow(dialog, &VMiniGameOptionsDialog::supportGroup, buttons);
}

void MiniGameUI::addLegalOptions(VMiniGameOptionsDialog& dialog)
{
    const auto opens = [this](const char* setting, const char* page) {
        // An address in the configuration wins over the default page. The default is joined as it
        // stands, with no slash put in between: a `pagesUrl` of "p/" and "terms" give "p/terms".
        // The address is settled when the dialog is built, not at the click.
        return [this, url = game.config[setting].textOr(game.options.pagesUrl + page)] { game.goUrl(url); };
    };
    // Both buttons are added without a condition, so the legal group is there whenever this method
    // runs.
    addRow(dialog, &VMiniGameOptionsDialog::legalGroup,
           {pageButton(game, "lib.privacy.tou.button", opens("tosUrl", "terms")),
            pageButton(game, "lib.privacy.pp.button", opens("ppUrl", "privacy"))});
}

} // namespace fc::minigames
