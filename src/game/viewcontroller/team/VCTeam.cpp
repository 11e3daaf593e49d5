/*
 * Fills the shared strategy, training and auction pages with one team's data and hands them
 * callbacks bound to that team's controllers, so that an action on a page goes to the right team
 * without the page knowing which it is. A strategy page also gets this team's drag and drop, taken
 * over from whichever team had it before. Updates come back the other way: a team update schedules
 * a refresh of the open pages that show this team, and the auction poll pushes each new list into
 * its page and the open bid dialog.
 */
#include "game/viewcontroller/team/VCTeam.h"

#include "foundation/log/Log.h"
#include "game/controller/GXLang.h"
#include "game/controller/city/CCity.h"
#include "game/controller/community/CPayments.h"
#include "game/controller/team/CAuctions.h"
#include "game/controller/team/CTraining.h"
#include "game/model/team/Team.h"
#include "game/view/auctions/VAuctions.h"
#include "game/view/auctions/VBidDialog.h"
#include "game/view/shell/VUI.h"
#include "game/view/strategy/VStrategy.h"
#include "game/view/training/VTraining.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/team/VCPlayerDragNDrop.h"
#include "platform/scene/Juggler.h"

namespace fc::game {

namespace {
Log& logger = Log::named("game.viewcontroller.VCTeam");
}

VCTeam::VCTeam(CTeam& cteam) : VController(cteam.cmain), cteam(cteam) {}

VCTeam::~VCTeam() = default;

VCTeam& VCTeam::first(CMain& cmain)
{
    // The city and its team must already exist, as nothing here checks for null. The cast to a
    // reference throws std::bad_cast if the presenter is of another type.
    return dynamic_cast<VCTeam&>(*cmain.ccity->cteam->vcteam);
}

VCTeam& VCTeam::junior(CMain& cmain)
{
    return dynamic_cast<VCTeam&>(*cmain.ccity->cteamJunior->vcteam);
}

void VCTeam::dispose()
{
    // Null until this team's strategy page is first shown.
    if (dragNDrop_)
        dragNDrop_->dispose();
    VController::dispose();
}

const VCTeam::TeamPtr& VCTeam::team() const
{
    return cteam.team;
}

VPage::PackFn VCTeam::packFn(std::string kind)
{
    // The pack is looked up at each call of the function, not once here.
    return {this, [this, kind = std::move(kind)] { return cmain.cpayments->getPack(kind); }};
}

Callback<void(const VCTeam::TeamPtr&)> VCTeam::teamFn()
{
    return {this, std::bind_front(&VCTeam::showTeam, this)};
}

Callback<void(const VCTeam::PlayerPtr&)> VCTeam::playerFn()
{
    return {this, std::bind_front(&VCTeam::showPlayer, this)};
}

void VCTeam::refreshSoon(VPage& page)
{
    // Keyed by page, so a repeated request overwrites only that page's pending one: strategy and
    // training can both wait for the same frame.
    refreshes_[&page] = juggler().delayCall(&page, 0, [&page] { page.update(); });
}

void VCTeam::updateHeaderTeam()
{
    cmain.vcui->showHeaderTeam(team());
}

void VCTeam::showStrategy()
{
    logger.info("showStrategy");
    CStrategy* const tactics = cteam.cstrategy.get();
    const bool isJunior = team()->junior;
    const auto page = cmain.vcui->showPage<VStrategy>();
    page->setup({.formation = {.team = team(),
                               .swapFn = {this, std::bind_front(&CTeam::swap, &cteam)},
                               .playerFn = playerFn(),
                               .formationFn = {this, std::bind_front(&CStrategy::formation, tactics)}},
                 .settingsFn = {this, std::bind_front(&CStrategy::edit, tactics)},
                 .packFn = packFn(isJunior ? "junior" : "strategy")});
    // Comes after the setup, so the formation already holds this team when its touches start to
    // arrive here.
    takeDragNDrop(page->formation);

    updateHeaderTeam();
    cmain.vcui->showPageTitle(lang().t(isJunior ? "teams.junior" : "buildings.types.strategy.tooltip"));
    if (!isJunior)
        cmain.vcui->showCurrency(Currency::HEALS);
}

void VCTeam::takeDragNDrop(const std::shared_ptr<VFormation>& formation)
{
    // If the first team's page was open and the junior one opens, this silences the first team's
    // handler; otherwise both would act on one drag.
    if (const auto attached = formation->dragNDrop.lock())
        attached->listen(nullptr);
    if (!dragNDrop_)
        dragNDrop_ = std::make_shared<VCPlayerDragNDrop>(cmain);
    dragNDrop_->listen(formation);
    // Lets the next team to take the formation find this handler. The link is weak, and the
    // handler stays owned by this object.
    formation->dragNDrop = dragNDrop_;
}

void VCTeam::showTraining()
{
    logger.info("showTraining");
    cmain.vcui->showPage<VTraining>()->setup(
        {.team = team(),
         .playerFn = playerFn(),
         .trainFn = {this, std::bind_front(&CTraining::train, cteam.ctraining.get())},
         .packFn = packFn("training")});
    cmain.vcui->showPageTitle(lang().t("buildings.types.training.tooltip"));
    cmain.vcui->showCurrency(Currency::TRAINING);
}

void VCTeam::showAuctions()
{
    logger.info("showAuctions");
    CAuctions& market = *cteam.cauctions;
    const auto page = cmain.vcui->showPage<VAuctions>();
    page->setup({.auctions = market.cache,
                 .selectFn = {this, std::bind_front(&VCTeam::showAuction, this)},
                 .packFn = packFn("auctions")});
    market.callback = {page.get(), [this, &shown = *page](const CAuctions::List& lots) {
                           shown.setAuctions(lots);
                           if (const auto dialog = bidDialog_.lock())
                               dialog->follow(lots);
                       }};
    // The callback is set before polling starts, so the first list has somewhere to go. Until then
    // the page shows the cached one.
    market.poll();
    auctionsHidden_ = page->signalHide.add(this, [&market] { market.stop(); });

    team()->setNotification("auctions", 0);
    cmain.vcui->showPageTitle(lang().t("buildings.types.recruiter.tooltip"));
    cmain.vcui->showCurrency(Currency::RECRUITER);
}

void VCTeam::showAuction(const std::shared_ptr<Auction>& auction)
{
    logger.info("showAuction", auction->toString());
    const auto dialog = cmain.cui->openDialog<VBidDialog>();
    dialog->setup({.auction = auction, .bidFn = {this, std::bind_front(&CAuctions::bid, cteam.cauctions.get())}});
    // Held weakly, so a closed dialog is not kept alive for the poll. Only the latest one opened
    // follows the lists.
    bidDialog_ = dialog;
}

void VCTeam::onTeamUpdate()
{
    // Teams are compared by pointer, not by id.
    if (const auto page = cmain.cui->findView<VStrategy>(); page && page->formation->team() == team())
        refreshSoon(*page);
    // A player can be sold from his profile on the training page too, and his row must not stay behind to be
    // trained. Only this team's page, though: the other team's pages are left alone.
    if (const auto page = cmain.cui->findView<VTraining>(); page && page->team() == team())
        refreshSoon(*page);
}

} // namespace fc::game
