#include "game/viewcontroller/city/VCCity.h"

#include "foundation/promise/DelayTween.h"
#include "foundation/utils/MathUtils.h"
#include "game/CMain.h"
#include "game/controller/CSounds.h"
#include "game/controller/CUI.h"
#include "game/controller/GXLang.h"
#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCurrencies.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/view/buildings/VBuildingUpgradeDialog.h"
#include "game/view/city/VActions.h"
#include "game/view/city/VBackground.h"
#include "game/view/city/VCity.h"
#include "game/view/city/VMainBuilding.h"
#include "game/view/city/VSky.h"
#include "game/view/city/VTitle.h"
#include "game/view/city/VTooltip.h"
#include "game/view/shell/VUI.h"
#include "game/viewcontroller/VCMenu.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/team/VCTeam.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/Juggler.h"
#include "platform/scene/input/Touch.h"

namespace fc::game {
namespace {

/// Between the ring and the screen's edges, and the little that it keeps from the shell's menu and header.
constexpr double ringMargin = 100;
constexpr double shellGap = 16;

/// One that makes a unit a second or more would show a pop-up in nearly every frame.
bool producesFast(const Building& building)
{
    return building.productionDuration() <= 1000;
}

/// How far a span must move back to lie between `areaLow` and `areaHigh`. Its low end counts first.
double overhang(double low, double high, double areaLow, double areaHigh)
{
    return std::trunc(std::min(low - areaLow, std::max(high - areaHigh, 0.0)));
}

} // namespace

VCCity::VCCity(CMain& cmain) : VController(cmain)
{
    touch_.click = {this, [this] { onClick(); }};
    frames_.frame = {this, [this](double) { ccity->enterFrame(); }};
}

void VCCity::show(std::shared_ptr<CCity> shown)
{
    ccity = std::move(shown);
    unselect();
    if (!vcity) {
        vbuildings_.clear();
        vcity = cmain.cui->addView(std::make_shared<VCity>(cmain), 0);
        touch_.listen(vcity.get());
        frames_.listen(vcity.get());
    }
    vcity->setup({.city = ccity->city,
                  .getVBuildingFn = {this, [this](const BuildingPtr& building) { return getVBuilding(building); }}});

    const auto calling = [this](void (VCCity::*action)(const BuildingPtr&)) {
        return VActions::ActionFn(this, std::bind_front(action, this));
    };
    vcity->actions->setup({.building = BuildingPtr(),
                           .detailsFn = calling(&VCCity::upgrade),
                           .moveFn = calling(&VCCity::move),
                           .upgradeFn = calling(&VCCity::upgrade),
                           .cancelFn = calling(&VCCity::cancel),
                           .accelerateFn = calling(&VCCity::accelerate),
                           .openFn = calling(&VCCity::open),
                           .openList = {{DataBuildings::GUILD, DataBuildings::JUNIOR, DataBuildings::RECRUITER,
                                         DataBuildings::STRATEGY, DataBuildings::TRAINING}}});
    cmain.csounds->playNeighborhoodLoop();
}

void VCCity::showCity()
{
    show(cmain.ccity);
    centerOn(ccity->cbuildings->getFirstBuildingPerType(DataBuildings::MAIN));
    // A match returns to the page that started it, and the town must not go on being drawn behind that.
    if (const auto& shell = cmain.vcui->vui)
        vcity->setVisible(shell->header->home());
}

void VCCity::update()
{
    if (!vcity)
        return;
    const auto isGone = [this](const BuildingPtr& building) {
        return std::ranges::count(ccity->city->buildings, building) == 0;
    };
    if (selected_ && isGone(selected_->building()))
        unselect();
    std::erase_if(vbuildings_, [&](const auto& entry) { return isGone(entry.first); });
    // A building keeps its view, which was put on its slot when it was made: one moved on another device of the member
    // goes to where the club read again puts it, unless the player is moving it, or the one that it displaces, here.
    bool selectedMoved = false;
    for (const auto& [building, view] : vbuildings_) {
        if (dragNDrop_.holds(*view))
            continue;
        const Point shown = view->position();
        view->moveTo(building->position);
        selectedMoved = selectedMoved || (view == selected_ && view->position() != shown);
    }
    vcity->setup();
    // The ring and the name of the building selected here would stay over the slot that it has left, and over the
    // building that took it: they open again over it.
    if (selectedMoved)
        select(selected_->building());
}

void VCCity::hide()
{
    unselect();
    vbuildings_.clear();
    if (const auto view = std::exchange(vcity, nullptr)) {
        cmain.cui->removeView(view);
        view->dispose();
    }
}

std::shared_ptr<VBuilding> VCCity::getVBuilding(const BuildingPtr& building)
{
    if (!building)
        return nullptr;
    auto& view = vbuildings_[building];
    if (!view) {
        view = CityLook::isStadium(*building) ? std::make_shared<VMainBuilding>(cmain)
                                              : std::make_shared<VBuilding>(cmain);
        view->setup({building});
        view->moveTo(building->position);
        if (tooltipsHeld_)
            view->tooltip->setMuted(true);
    }
    return view;
}

Promise<> VCCity::centerOn(const BuildingPtr& building, double scale, double duration, double delay)
{
    if (!vcity || !building)
        return resolved();
    const Point slot = getVBuilding(building)->position();
    return delayTween(vcity->zoom.centerAt(slot.x, slot.y, scale, duration, delay));
}

void VCCity::onClick()
{
    scene::DisplayObject* target = touch_.touches().front()->target();
    const auto* tapped = dynamic_cast<VBuilding*>(target);
    const BuildingPtr moving = selected_ && selected_->floating() ? selected_->building() : nullptr;

    if (target && target->isInside(*vcity->actions))
        return;
    if (moving)
        select(moving);
    else if (tapped && tapped != selected_.get())
        select(tapped->building());
    else
        unselect();
}

void VCCity::select(const BuildingPtr& building)
{
    unselect();
    if (!vcity || !building || !getVBuilding(building)->visible())
        return;
    selected_ = getVBuilding(building);
    selected_->onSelect(true);
    showActions(building);
}

void VCCity::unselect()
{
    const auto view = std::exchange(selected_, nullptr);
    if (!view)
        return;
    dragNDrop_.end();
    view->onSelect(false);
    view->onFloat(false);
    hideActions();
}

VCCity::BuildingPtr VCCity::selectedBuilding() const
{
    return selected_ ? selected_->building() : nullptr;
}

Promise<> VCCity::showActions(const BuildingPtr& building)
{
    if (!vcity)
        return resolved();
    muteTooltips(true);
    const Point slot = getVBuilding(building)->position();
    vcity->title->setup({building});
    vcity->title->setPosition(slot.x, slot.y);
    vcity->title->show();
    vcity->actions->setPosition(slot.x, slot.y);
    vcity->actions->setup({.building = building});

    // Measured before the opening gathers the buttons in the middle.
    const Promise<> panned = panIntoView(*vcity->actions);
    return all({panned, vcity->actions->show()});
}

Promise<> VCCity::hideActions()
{
    if (!vcity)
        return resolved();
    muteTooltips(false);
    vcity->title->hide();
    return vcity->actions->hide();
}

void VCCity::holdTooltips(bool held)
{
    tooltipsHeld_ = held;
    muteTooltips(held);
}

void VCCity::muteTooltips(bool muted)
{
    for (const auto& [building, view] : vbuildings_)
        view->tooltip->setMuted(muted || tooltipsHeld_);
}

VCCity::OpenArea VCCity::openArea() const
{
    const scene::DisplayObject& space = *vcity->parent();
    OpenArea open{.area = Rect{0, 0, vcity->w(), vcity->h()}.inflated(-ringMargin, -ringMargin)};
    open.corner = {open.area.right(), open.area.bottom()};
    if (const auto& shell = cmain.vcui->vui) {
        const VLateralMenu& menu = *shell->menu;
        const Point start = space.globalToLocal(shell->localToGlobal({menu.x() + menu.w(), shell->header->h()}));
        const double left = std::max(open.area.x, start.x + shellGap), top = std::max(open.area.y, start.y + shellGap);
        open.area = {left, top, open.area.right() - left, open.area.bottom() - top};
        const ui::Button& build = *shell->shopButton;
        open.corner = space.globalToLocal(shell->localToGlobal(build.position())) - Point{shellGap, shellGap};
    }
    return open;
}

Promise<> VCCity::panIntoView(VActions& ring)
{
    const scene::DisplayObject* space = vcity->parent();
    const OpenArea open = openArea();
    const Rect& area = open.area;
    const auto shiftFor = [&](const Rect& bounds) {
        const double x = overhang(bounds.x, bounds.right(), area.x, area.right());
        // The build button takes the lower right corner.
        const double bottom =
            bounds.right() - x > open.corner.x ? std::min(area.bottom(), open.corner.y) : area.bottom();
        return Point{x, overhang(bounds.y, bounds.bottom(), area.y, bottom)};
    };
    // The plate above the building belongs in the picture too.
    const Point wanted = shiftFor(ring.getBounds(space).united(vcity->title->getBounds(space)));

    // The town cannot be pulled past its edges, so beside the first and last plots the ring leans inwards.
    const Point townStart = space->globalToLocal(vcity->localToGlobal({}));
    const Point townEnd = space->globalToLocal(vcity->localToGlobal({vcity->background->w(), vcity->background->h()}));
    const Rect town{townStart.x, townStart.y, townEnd.x - townStart.x, townEnd.y - townStart.y};
    const Point shift{MathUtils::clamp(wanted.x, town.x, town.right() - vcity->w()),
                      MathUtils::clamp(wanted.y, town.y, town.bottom() - vcity->h())};
    Rect ringAfter = ring.getBounds(space);
    ringAfter.x -= shift.x;
    ringAfter.y -= shift.y;
    const Point lean = shiftFor(ringAfter);
    if (lean != Point()) {
        const Point place = ring.position() - lean * (1 / vcity->scale());
        ring.setPosition(place.x, place.y);
    }

    if (shift == Point())
        return resolved();
    ui::ZoomManager& zoom = vcity->zoom;
    const Point center = Point{zoom.centerX(), zoom.centerY()} + shift * (1 / vcity->scale());
    return delayTween(zoom.centerAt(center.x, center.y, 0, std::sqrt(shift.length()) / 50));
}

void VCCity::move(const BuildingPtr& building)
{
    if (selectedBuilding() != building)
        select(building);
    if (!selected_)
        return;
    selected_->onFloat(true);
    hideActions();
    // The touch that pressed the button has to run its course first.
    resolved().then(this, [this] {
        if (!selected_ || !selected_->floating())
            return;
        dragNDrop_.start(selected_);
        // Listening anew puts onClick() after the drag and drop: a tap first places the building, then ends the move.
        touch_.listen(nullptr);
        touch_.listen(vcity.get());
    });
}

void VCCity::upgrade(const BuildingPtr& building)
{
    const auto dialog = cmain.cui->openDialog<VBuildingUpgradeDialog>();
    std::optional<std::vector<BuildingPtr>> unlocked;
    if (CityLook::isStadium(*building))
        unlocked = CBuildings::getUnlockedBuildings(building->level);
    const auto start = [this, building, &opened = *dialog] {
        // Closed first, so that it does not come back from under a confirmation of the spending.
        opened.hide();
        ccity->cbuildings->upgrade(building);
    };
    dialog->setup({.building = building, .unlocked = unlocked, .upgradeFn = {this, start}});
}

void VCCity::accelerate(const BuildingPtr& building)
{
    ccity->cbuildings->accelerate(building, true);
}

void VCCity::cancel(const BuildingPtr& building)
{
    const Record params{{"refundRate", roundHalfUp(Data::refundRate * 100)}};
    cmain.cui
        ->showConfirm(lang().t("buildings.actions.cancel.description", params),
                      {.title = lang().t("buildings.actions.cancel")})
        .then(this, [this, building] { return ccity->cbuildings->cancel(building); })
        .then(this, [this] { update(); });
}

void VCCity::open(const BuildingPtr& building)
{
    using Entry = VLateralMenu::Entry;
    static const std::map<std::string_view, Entry> pages{{DataBuildings::GUILD, Entry::guild},
                                                         {DataBuildings::RECRUITER, Entry::recruit},
                                                         {DataBuildings::STRATEGY, Entry::strategy},
                                                         {DataBuildings::TRAINING, Entry::training}};
    if (building->type == DataBuildings::JUNIOR)
        VCTeam::junior(cmain).showStrategy();
    else if (pages.contains(building->type))
        cmain.vcmenu->open(pages.at(building->type));
}

void VCCity::onProduce(const BuildingPtr& building, Currency::Kind, double quantity)
{
    if (!producesFast(*building)) {
        if (vcity)
            getVBuilding(building)->animateProduction(quantity);
    } else if (!std::exchange(productionCycleRuns_, true)) {
        juggler().delayCall(this, 0, [this] {
            showFastProduction();
            juggler().repeatCall(this, 1, [this] { showFastProduction(); });
        });
    }
}

void VCCity::showFastProduction()
{
    if (!vcity)
        return;
    const bool bankFull = ccity->city->money() >= ccity->city->moneyMax();
    for (const auto& building : ccity->ccurrencies->productionBuildings)
        if (producesFast(*building) && !(bankFull && building->productionCurrency() == Currency::MONEY))
            getVBuilding(building)->animateProduction(std::trunc(building->production() / 3600));
}

void VCCity::onUpgrade(const BuildingPtr& building)
{
    if (vcity)
        getVBuilding(building)->onUpgrade();
}

void VCCity::showHelicopter(Callback<> clickFn)
{
    if (vcity)
        vcity->sky->showHelicopter(std::move(clickFn));
}

void VCCity::hideHelicopter(bool drop)
{
    if (vcity)
        vcity->sky->hideHelicopter(drop);
}

void VCCity::dispose()
{
    // Unlike hide(), this sends no pending move: the game is going.
    dragNDrop_.dispose();
    selected_ = nullptr;
    hide();
    VController::dispose();
}

} // namespace fc::game
