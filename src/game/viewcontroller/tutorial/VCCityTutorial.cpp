/*
 * Leads the player through building, upgrading and opening in the city, each as a chain of pointed
 * steps. A stage selects its building, waits for the money if need be, points at the button and
 * lets accelerate() finish the work. Views are looked up only when their step begins, since the
 * tap before it is what brings them up. The pauses between steps give those views time to appear,
 * and a view that is still absent rejects the chain.
 */
#include "game/viewcontroller/tutorial/VCCityTutorial.h"

#include "game/controller/city/CBuildings.h"
#include "game/controller/city/CCity.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/view/buildings/VBuildingUpgradeDialog.h"
#include "game/view/buildings/VBuildingsModalList.h"
#include "game/view/city/VActions.h"
#include "game/view/city/VBuilding.h"
#include "game/view/city/VCity.h"
#include "game/view/shell/VUI.h"
#include "game/viewcontroller/VCUI.h"
#include "game/viewcontroller/city/VCCity.h"
#include "minigames/MiniGameTutorial.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/render/Filter.h"

namespace fc::game {

namespace {

// Milliseconds for what a tap has opened to come into view.
constexpr double ringOpens = 400;
constexpr double dialogOpens = 200;
constexpr double pageOpens = 50;
/// The city completes a work in the frame after it is due.
constexpr double workCompletes = 100;

} // namespace

VCCityTutorial::VCCityTutorial(VCCity& vccity) : VController(vccity.cmain), vccity_(vccity) {}

VActions& VCCityTutorial::ring() const
{
    // Called within a promise handler, the throw rejects that stage's chain.
    if (!vccity_.vcity)
        throw Err(Err::CANCELLED);
    return *vccity_.vcity->actions;
}

// A missing target becomes a rejection, so callers can pass on the result of a lookup unchecked.
Promise<> VCCityTutorial::pointAt(const std::string& id, std::shared_ptr<scene::DisplayObject> target)
{
    if (!target)
        return rejectedWith(Err::NOT_READY);
    return cmain.tutorial->show(id, {.target = {std::move(target)}});
}

// The id is used twice, for the shop button and then for the card in the list. It is checked for
// completion only here, before the first of the two.
Promise<> VCCityTutorial::build(const std::string& id, const std::string& type)
{
    if (cmain.tutorial->isComplete(id))
        return resolved();
    cmain.vcui->showStadium();
    return showBuildButton(id)
        .then(this,
              [this, type] {
                  // Building through this stage also covers the separate "clickBuild" step, which
                  // is marked once the shop button's step has fulfilled.
                  if (!cmain.tutorial->isComplete("clickBuild"))
                      cmain.tutorial->complete("clickBuild");
                  // The price of level 1 must be there before the card is pointed at.
                  return waitMoney(Data::current().buildings.getType(type)->cost(1));
              })
        .then(this, nextTick)
        .then(this,
              [this, id, type] { return pointAt(id, cmain.cui->getView<VBuildingsModalList>()->revealCard(type)); })
        .wait(ringOpens)
        .then(this, [this] { return accelerate(); })
        .then(this, nextTick);
}

Promise<> VCCityTutorial::showBuildButton(const std::string& id)
{
    const auto& button = cmain.vcui->vui->shopButton;
    const auto glow = std::make_shared<scene::GlowFilter>(0xFFFF00, 0, 3);
    button->icon->setFilter(glow);
    // The glow's alpha runs from 0 to 1 and back without end, so the pulse has to be killed by
    // hand.
    const auto pulse =
        Tween::to(0.8, prop::field(*this, "glow", glow->alpha, 1), {.repeat = TweenOptions::endless, .yoyo = true});
    // Runs whether the step is done or fails. Holding the filter here keeps the alpha that the
    // pulse writes alive until the pulse is killed.
    return pointAt(id, button).always(this, [icon = button->icon, glow, pulse] {
        pulse->kill();
        icon->setFilter(nullptr);
    });
}

// Goes through the ring's upgrade button and then the dialog's, both under the same id. The work
// that this starts is accelerated at the end.
Promise<> VCCityTutorial::upgrade(const std::string& id, const std::string& type)
{
    if (cmain.tutorial->isComplete(id))
        return resolved();
    const BuildingPtr building = cmain.ccity->cbuildings->getFirstBuildingPerType(type);
    if (!building)
        return rejectedWith(Err::NOT_READY);
    // The game may have been closed during the former work, and the ring offers no upgrade until that is done.
    return accelerate(building)
        .then(this, [this, id, building] { return select(id, building); })
        .then(this, [this, building] { return waitMoney(building->upgradeCost()); })
        .then(this, [this, id] { return pointAt(id, ring().getButton(VActions::upgrade)); })
        .wait(dialogOpens)
        .then(this,
              [this, id]() -> Promise<> {
                  // The dialog is opened by the tap on the ring's button, so it can be looked up
                  // only after the pause.
                  const auto dialog = cmain.cui->findDialog<VBuildingUpgradeDialog>();
                  if (!dialog)
                      return rejectedWith(Err::NOT_READY);
                  // Above the button, the text would hide the figures and the buildings that it speaks of.
                  return cmain.tutorial->show(id, {.target = {dialog->upgradeButton}, .textBeside = true});
              })
        .then(this,
              [this] {
                  cmain.cui->hideAllDialogs();
                  return nextTick();
              })
        .then(this, [this, building] { return accelerate(building); })
        .then(this, nextTick);
}

Promise<> VCCityTutorial::open(const std::string& id, const std::string& type)
{
    if (cmain.tutorial->isComplete(id))
        return resolved();
    const BuildingPtr building = cmain.ccity->cbuildings->getFirstBuildingPerType(type);
    if (!building)
        return rejectedWith(Err::NOT_READY);
    return select(id, building)
        .then(this, [this, id] { return pointAt(id, ring().getButton(VActions::open)); })
        .wait(pageOpens);
}

// Makes the building the selected one with its ring showing, which ring() relies on in the steps
// that follow. A building that is already selected needs no step.
Promise<> VCCityTutorial::select(const std::string& id, const BuildingPtr& building)
{
    if (vccity_.selectedBuilding() == building)
        return resolved();
    cmain.vcui->showStadium();
    // Clears the former selection first, so that the ring does not stay with another building.
    vccity_.unselect();
    // The map cannot be moved during a step.
    vccity_.centerOn(building, 0, 0.3);
    return pointAt(id, vccity_.getVBuilding(building))
        .then(this, [this, building] { return vccity_.showActions(building); })
        .then(this, nextTick);
}

// The time limit is the remaining time plus workCompletes: with 3000 left, the step is given up
// after 3100. Both that and a skipped step end quietly, so the calling stage goes on.
Promise<> VCCityTutorial::accelerate(BuildingPtr building)
{
    if (!building)
        building = vccity_.selectedBuilding();
    if (!building || !building->isUpgrading())
        return resolved();
    const std::string id = "accelerateBuilding";
    return select(id, building)
        .then(this,
              [this, id, building] {
                  // The work may have ended while the player was selecting the building, and then
                  // there is no button to point at.
                  return building->isUpgrading() ? pointAt(id, ring().getButton(VActions::accelerate)) : resolved();
              })
        .timeout(building->remainingTime().value_or(0) + workCompletes)
        .silent();
}

// Checks the balance first, as the signal reports only later changes and would leave a player who
// has enough waiting.
Promise<> VCCityTutorial::waitMoney(double needed)
{
    City& city = *cmain.ccity->city;
    if (city.money() >= needed)
        return resolved();

    // It would open the bank.
    const auto counter = cmain.vcui->vui->header->currencies->counter(Currency::MONEY);
    // The former state is put back at the end, so a counter that was already disabled stays so.
    const bool wasEnabled = counter->enabled();
    counter->setEnabled(false);
    // The step's own promise is not awaited: the balance alone decides when the wait is over.
    cmain.tutorial->show("waitMoney", {.textParams = Record{{"money", needed}}, .target = {counter}});

    const Deferred<> saved;
    // Kept in a field so that the handler below can cancel it. There is room for one wait at a
    // time.
    moneyChanges_ = city.signalMoney.add(this, [&city, needed, saved] {
        if (city.money() >= needed)
            saved.resolve();
    });
    return saved.promise().then(this, [this, counter, wasEnabled] {
        moneyChanges_.cancel();
        counter->setEnabled(wasEnabled);
    });
}

} // namespace fc::game
