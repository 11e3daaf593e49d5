#include "game/viewcontroller/VCUI.h"

#include "foundation/log/Log.h"
#include "game/controller/CSounds.h"
#include "game/controller/GXLang.h"
#include "game/controller/GXMember.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCity.h"
#include "game/controller/community/CChats.h"
#include "game/controller/community/CGuilds.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/view/buildings/VBuildingsModalList.h"
#include "game/view/chat/VChatPanel.h"
#include "game/view/city/VCity.h"
#include "game/view/common/VNotification.h"
#include "game/view/common/VSpendConfirm.h"
#include "game/view/common/VUsernameDialog.h"
#include "game/view/help/VAdvise.h"
#include "game/view/shell/VUI.h"
#include "game/view/shop/VVideoConfirm.h"
#include "game/view/theme/Theme.h"
#include "game/view/utils/VPage.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/city/VCCity.h"
#include "game/viewcontroller/guild/VCGuild.h"
#include "minigames/MiniGameTutorial.h"
#include "minigames/view/VMiniGameDisplayRoot.h"
#include "minigames/view/dialogs/VMiniGameDialogViewStack.h"
#include "minigames/view/misc/VMiniGameTutorial.h"
#include "platform/scene/Juggler.h"
#include "ui/DisplayUtils.h"
#include "ui/containers/Callout.h"

#include <utility>

namespace fc::game {

namespace {

Log& logger = Log::named("game.viewcontroller.VCUI");

/// From this stadium level on, the player gets no more advice.
constexpr int experiencedLevel = 5;
constexpr double mostFlyingIcons = 50;

} // namespace

void VCUI::show()
{
    if (!vui)
        vui = cmain.cui->addView(std::make_shared<VUI>(cmain), 1);

    const GXMember& member = cmain.gxmember();
    headerTeam_ = member.team;
    vui->setup({.city = member.city,
                .team = member.team,
                .home = true,
                .addFn = {this, [this](Currency::Kind) { cmain.vcmenu->showBank(); }},
                .openFn = {this, [this](VLateralMenu::Entry entry) { return cmain.vcmenu->open(entry); }},
                .shopFn = {this, [this] { showBuild(); }},
                .playFn = {this, [this] { cmain.vcmenu->show(); }},
                .homeFn = {this, [this] { cmain.vcmenu->showHome(); }}});
    vui->help->clickFn = {this, [this](const Advice& advice) { cmain.ccity->chelp->show(advice); }};
    bindChat();
    updateShopNotif();
    onBankFull();

    moneyChanges_ = member.city->signalMoney.add(this, [this] { onBankFull(); });
    // The callouts lie above the dialogs: the bank-full callout would cover an open dialog's controls. It gives way to
    // the first dialog and comes back with the city once the last one has gone, if it was shown or due meanwhile.
    auto& dialogs = *cmain.cui->root().layerDialogs;
    dialogsOpened_ = dialogs.signalFirstViewAdded.add(this, [this] {
        if (const auto callout = bankFullCallout_.lock(); callout && callout->parent()) {
            cmain.cui->removeCallout(callout);
            bankFullAfterDialogs_ = true;
        }
    });
    dialogsGone_ = dialogs.signalLastViewRemoved.add(this, [this] {
        if (std::exchange(bankFullAfterDialogs_, false))
            onBankFull();
    });
    buildingChanges_ = cmain.ccity->cbuildings->signalBuildings.add(this, [this] { showHelp(); });
}

void VCUI::bindChat()
{
    CGuilds& guilds = *cmain.cguilds;
    CChats& chats = guilds.chats();
    vui->sideChat->setup(
        {.chat = chats.chat,
         .postFn = {&chats, [&chats](const std::string& text) -> Promise<> { return chats.post(text); }},
         .askFn = {&guilds, [&guilds] { return guilds.chatAskMoney(); }},
         .giveFn = {&guilds, [&guilds](const minigames::MiniGameChatItem& ask) { return guilds.chatGive(ask); }}});

    const auto refresh = [this] { updateChatNotif(); };
    chatChanges_.dropCallbacks();
    chats.chat->signalLoaded.add(&chatChanges_, refresh);
    chats.chat->signalItemAdded.add(&chatChanges_, refresh);
    chats.chat->signalItemRemoved.add(&chatChanges_, refresh);
    vui->sideChat->signalToggle.add(&chatChanges_, [this, &chats](bool open) {
        chats.setVisible(open);
        updateChatNotif();
    });
    updateChatNotif();
}

// With nothing to read, the badge reminds the player that money can be asked for.
void VCUI::updateChatNotif()
{
    const VChatPanel& panel = *vui->sideChat;
    const CChats& chats = cmain.cguilds->chats();
    const bool counts = !panel.open() && chats.chat->isLoaded;
    panel.notification->setValue(counts ? std::max(chats.countUnseen(), panel.content->canAsk() ? 1 : 0) : 0);
}

void VCUI::open(const std::shared_ptr<VPage>& page)
{
    logger.info("showPage", page->name);
    if (const auto callout = bankFullCallout_.lock())
        cmain.cui->removeCallout(callout);
    // The advice is about the city: over a page it would lie on the page's own controls. The city brings it back.
    vui->help->setVisible(false);
    ViewStack& pages = *vui->views;
    if (pages.current != page)
        pages.addView(page, true);
    showCity(false);

    const Callback<> pop{this, [this] { popPage(); }};
    vui->setup({.home = false, .backFn = pages.views.size() < 2 ? vui->header->homeFn : pop});
    // The page keeps the title and team on show until its opener sets its own; the setup has hidden the counters.
    headerPage_ = page.get();
    pageHeaders_[headerPage_] = {.title = vui->header->pageTitle->text(), .team = headerTeam_};
    if (!backKey_.active())
        backKey_ = cmain.cui->back.add(this, [this] { vui->header->backFn(); });
}

void VCUI::popPage()
{
    ViewStack& pages = *vui->views;
    pages.removeView(pages.current).then(this, [this] { vui->views->update(); });
    if (pages.views.size() < 2)
        vui->header->setup({.backFn = vui->header->homeFn});
    // The page that comes back is the last one left. Its own title, team and counters come back with it: the page
    // left would otherwise lend it its title, such as the league's over the menu.
    headerPage_ = pages.views.empty() ? nullptr : dynamic_cast<const VPage*>(pages.views.back().get());
    restoreHeader();
}

void VCUI::restoreHeader()
{
    const auto kept = pageHeaders_.find(headerPage_);
    if (!headerPage_ || kept == pageHeaders_.end()) {
        vui->header->showTitle({});
        return;
    }
    const PageHeader shown = kept->second;
    if (shown.team)
        showHeaderTeam(shown.team);
    showPageTitle(shown.title);
    for (const Currency::Kind kind : shown.counters)
        showCurrency(kind);
}

void VCUI::showStadium()
{
    // At once, or a page that is opened in this same turn would go too.
    ViewStack& pages = *vui->views;
    pages.dropCurrent();
    while (!pages.views.empty())
        pages.removeView(pages.views.back());
    backKey_.cancel();
    headerPage_ = nullptr;
    headerTeam_ = cmain.gxmember().team;
    vui->setup({.team = headerTeam_, .home = true});
    showPageTitle();
    showCity(true);
    onBankFull();
    nextHelp_ = juggler().delayCall(this, 0.1, [this] { showHelp(); });
}

void VCUI::showCity(bool visible)
{
    if (cmain.vccity->vcity)
        cmain.vccity->vcity->setVisible(visible);
    if (visible)
        cmain.csounds->playNeighborhoodLoop();
    else
        cmain.csounds->stopNeighborhoodLoop();
}

void VCUI::showBuild()
{
    CBuildings& cbuildings = *cmain.ccity->cbuildings;
    const auto list = cmain.cui->addView(cmain.cui->getView<VBuildingsModalList>());
    const auto close = [this] {
        buildListBackKey_.cancel();
        cmain.cui->removeView(cmain.cui->getView<VBuildingsModalList>());
    };
    buildListBackKey_ = cmain.cui->back.add(this, close);
    const auto showSite = [this, close](const std::shared_ptr<Building>& building) {
        close();
        cmain.vccity->update();
        cmain.vccity->centerOn(building);
        cmain.vccity->select(building);
    };
    const auto build = [this, &cbuildings, showSite](const BuildingType& type) {
        cbuildings.add(type, cbuildings.getFreePosition()).then(this, showSite);
    };
    // This ends a move under way, whose building may be waiting on a slot that still counts as free.
    cmain.vccity->unselect();
    list->setup({.city = cmain.ccity->city,
                 .buildingTypes = cbuildings.getBuildingTypes(),
                 .selectFn = {this, build},
                 .closeFn = {this, close}});
}

void VCUI::showPageTitle(const std::string& title)
{
    vui->header->showTitle(title);
    if (headerPage_)
        pageHeaders_[headerPage_].title = title;
}

void VCUI::showComingTitle(const std::string& title)
{
    vui->header->showTitle(title);
}

void VCUI::showHeaderTeam(const std::shared_ptr<Team>& team)
{
    headerTeam_ = team;
    // A setup of the header hides the counters that the page has added.
    vui->header->setup({.team = team});
    if (headerPage_) {
        PageHeader& shown = pageHeaders_[headerPage_];
        shown.team = team;
        for (const Currency::Kind kind : shown.counters)
            vui->header->currencies->show(kind);
    }
}

void VCUI::showCurrency(Currency::Kind kind)
{
    vui->header->currencies->show(kind);
    if (!headerPage_)
        return;
    std::vector<Currency::Kind>& counters = pageHeaders_[headerPage_].counters;
    if (std::ranges::find(counters, kind) == counters.end())
        counters.push_back(kind);
}

// The club's controllers start, and report, before the shell is built.
void VCUI::updateShell()
{
    if (vui)
        vui->update();
}

void VCUI::setShellVisible(bool visible)
{
    if (vui)
        vui->setVisible(visible);
}

void VCUI::updateCurrencies()
{
    if (vui)
        vui->header->currencies->update();
}

void VCUI::updateShopNotif()
{
    if (vui)
        vui->shopNotif->setValue(cmain.ccity->cbuildings->getAvailableBuildingTypes().size());
}

void VCUI::updateOffer()
{
    if (const auto page = vui ? std::dynamic_pointer_cast<VPage>(vui->views->current) : nullptr)
        page->showOffer();
}

void VCUI::updateChat()
{
    if (vui)
        bindChat();
}

void VCUI::updateGuild()
{
    if (cmain.vcguild)
        cmain.vcguild->updateGuild();
}

void VCUI::holdBankFull(bool held)
{
    bankFullHeld_ = held;
    if (!held)
        onBankFull();
    else if (const auto callout = bankFullCallout_.lock())
        cmain.cui->removeCallout(callout);
}

// The check waits for the end of the turn: the start, the guild's screens and the tutorial pass through the city and
// open a page or a step in the same turn, and the callout would flash up and fade away at once.
void VCUI::onBankFull()
{
    bankFullCheck_ = juggler().delayCall(this, 0, [this] { sayBankFull(); });
}

void VCUI::sayBankFull()
{
    const City& city = *cmain.gxmember().city;
    const VCurrency& counter = *vui->header->currencies->counter(Currency::MONEY);
    const auto shown = bankFullCallout_.lock();
    // Money spent here goes with a tap, which hides the callout; money spent on another device of the member comes
    // with the club read again, and the bank would still be said full.
    if (shown && shown->parent() && city.money() < city.moneyMax()) {
        cmain.cui->removeCallout(shown);
        return;
    }
    if (bankFullHeld_ || city.money() < city.moneyMax() || !vui->header->home() ||
        !ui::DisplayUtils::hasVisibility(counter) || (shown && shown->parent()))
        return;
    if (!cmain.cui->root().layerDialogs->views.empty()) {
        bankFullAfterDialogs_ = true;
        return;
    }
    const auto callout = theme().createCallout(lang().t("tutorial.upgradeBank"));
    callout->name = "bankFull";
    callout->setTarget(&counter);
    cmain.cui->showCallout(callout);
    bankFullCallout_ = callout;
}

void VCUI::showHelp()
{
    scheduleHelp();
    savingsCheck_.cancel();
    const auto& tutorial = cmain.cui->tutorial;
    // The step that presents the bubble must not lose its target.
    const bool tutoring = tutorial && tutorial->visible() && helpStep_.completed();
    const bool wanted =
        vui->header->home() && !tutoring && cmain.gxmember().city->getMainBuildingLevel() < experiencedLevel;
    const std::optional<Advice> advice = wanted ? cmain.ccity->chelp->get() : std::nullopt;
    vui->help->setVisible(advice.has_value());
    if (advice)
        showAdvice(*advice);
}

// The advice may change whenever finishing the first work gets cheaper, and when that work is due.
void VCUI::scheduleHelp()
{
    const auto& works = cmain.ccity->cbuildings->wipBuildings;
    if (works.empty())
        return;
    const unsigned price = works.front()->accelerateCost();
    const double cheaperAt = price > 0 ? Data::current().timeSelling.reverseBuilding(price - 1) : 0;
    const double seconds = (works.front()->remainingTime().value_or(0) - cheaperAt) / 1000;
    nextHelp_ = juggler().delayCall(this, std::max(seconds, 1.0), [this] { showHelp(); });
}

void VCUI::showAdvice(const Advice& advice)
{
    vui->help->setup(advice);
    // The match screen hides the shell, and the step is shown only once. Its overlay lies above the dialogs and takes
    // every touch outside the bubble: over an open dialog, such as the options, it would leave the dialog's controls
    // out of reach until the player found the bubble. It waits until the last dialog has gone.
    auto& dialogs = *cmain.cui->root().layerDialogs;
    if (!dialogs.views.empty() && !cmain.tutorial->isComplete("help"))
        dialogsClosed_ = dialogs.signalLastViewRemoved.add(this, [this] {
            resolved().then(this, [this] {
                dialogsClosed_.cancel();
                showHelp();
            });
        });
    else if (vui->visible() && helpStep_.completed())
        helpStep_ = cmain.tutorial->trigger("help", {.target = {vui->help}}).then(this, [this] {
            return cmain.tutorial->hide();
        });

    if (advice.action == Advice::Action::wait && advice.building)
        savingsCheck_ = juggler().repeatCall(this, 1, [this, building = advice.building] {
            if (cmain.gxmember().city->money() >= building->upgradeCost())
                showHelp();
        });
}

Promise<> VCUI::spendConfirm(Currency::Kind kind, double quantity, const SpendData& data)
{
    Value params = Record();
    if (data.building)
        params.set("building", data.building->type);
    if (data.currency) {
        params.set("currency", Currency::name(*data.currency));
        params.set("quantity", data.quantity);
    }

    const auto dialog = cmain.cui->openDialog<VSpendConfirm>();
    const auto confirmed = std::make_shared<bool>(false);
    const auto confirm = [this, confirmed, &shown = *dialog] {
        *confirmed = true;
        cmain.cui->hideDialog(shown);
    };
    dialog->setup({.money = kind, .quantity = quantity, .params = params, .confirmFn = {this, confirm}});
    return answerOf(dialog, confirmed);
}

Promise<> VCUI::videoConfirm(const Reward& reward)
{
    const auto dialog = cmain.cui->openDialog<VVideoConfirm>();
    const auto confirmed = std::make_shared<bool>(false);
    dialog->setup({.reward = reward, .confirmFn = {this, [confirmed] { *confirmed = true; }}});
    return answerOf(dialog, confirmed);
}

Promise<> VCUI::videoReward(const Reward& reward)
{
    const auto dialog = cmain.cui->openDialog<VVideoConfirm>();
    dialog->setup({.reward = reward});
    return dialog->promise();
}

Promise<> VCUI::answerOf(const std::shared_ptr<minigames::VMiniGameDialog>& dialog, std::shared_ptr<bool> confirmed)
{
    return dialog->promise().then(this, [this, confirmed, weak = std::weak_ptr(dialog)](bool closed) -> Promise<> {
        if (*confirmed)
            return resolved();
        // Covered by another dialog, it would come back with a question that is already answered.
        if (const auto covered = weak.lock(); covered && !closed)
            cmain.cui->hideDialog(*covered);
        return rejectedWith(Err::CANCELLED);
    });
}

Promise<> VCUI::askPseudo(SubmitPseudo submitFn)
{
    const auto dialog = cmain.cui->openDialog<VUsernameDialog>();
    const Deferred<> outcome;
    const auto submit = [this, submitFn, outcome, &shown = *dialog](const std::string& pseudo,
                                                                    const std::string& country) {
        return submitFn(pseudo, country).then(this, [outcome] { outcome.resolve(); }).after(&shown, [this, &shown] {
            cmain.cui->hideDialog(shown, true);
        });
    };
    dialog->setup({.member = cmain.gxmember(), .submitFn = {this, submit}});
    dialog->signalClosed.add(this, [outcome] { outcome.reject(Err(Err::CANCELLED)); });
    cmain.cui->root().layerDialogs->signalViewShow.add(dialog.get(), [&shown = *dialog](const auto& view) {
        if (view.get() == &shown)
            shown.focus();
    });
    return outcome.promise();
}

Promise<> VCUI::flyReward(const Reward& reward, scene::DisplayObject* origin)
{
    if (!vui)
        return resolved();
    std::vector<Promise<>> flights;
    for (const Currency::Kind kind : Currency::kinds) {
        const scene::DisplayObject* icon = vui->header->currencies->counter(kind)->icon.get();
        flights.push_back(
            cmain.cui->fly(Currency::name(kind), toInt32(std::min(reward[kind], mostFlyingIcons)), origin, icon));
    }
    return all(flights);
}

Promise<> VCUI::flyPremium(int icons)
{
    const scene::DisplayObject* counter = vui->header->currencies->counter(Currency::PREMIUM)->icon.get();
    return cmain.cui->fly(Currency::name(Currency::PREMIUM), icons, {}, counter);
}

} // namespace fc::game
