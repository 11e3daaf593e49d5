/*
 * Shows one building with its tooltip, progress bar and rising production, and follows the model
 * by running update() on its signal. setup() must come before the other calls that read the model,
 * such as moveTo() and animateProduction(). Selection animates the picture alone, while floating
 * moves the whole view. The burst skeleton is created at the first upgrade and then reused, and
 * dispose() takes it off the juggler.
 */
#include "game/view/city/VBuilding.h"

#include "foundation/log/Log.h"
#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/model/city/Building.h"
#include "game/view/city/VTooltip.h"
#include "game/view/city/VUpgradeProgress.h"
#include "game/view/theme/Theme.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/skeleton/Skeleton.h"
#include "ui/display/Image.h"
#include "ui/text/IconLabel.h"

namespace fc::game {

VBuilding::VBuilding(CMain& cmain, int footprint, const char* burstAnimation)
    : VContainer(cmain),
      image(add<ui::Image>()),
      tooltip(add<VTooltip>(cmain)),
      progress(add<VUpgradeProgress>(cmain)),
      production(addChild(theme().createIconLabelImage(assets().ui("icons/icon_money")))),
      footprint_(footprint),
      burstAnimation_(burstAnimation),
      bounce_(*image, 1, 1.1, 0.1, Ease::linear),
      pulse_(*image, scene::white, 0xAAAAAA, 0.67, Ease::quadInOut),
      float_(*this, 0, 20, 1)
{
    setUseHandCursor(true);
    // The tooltip sits at the common height whatever the footprint, while the bar moves up with a
    // larger one.
    tooltip->setY(-CityLook::footprint);
    progress->setY(-footprint);
    production->setTouchable(false);
    production->setVisible(false);
}

void VBuilding::setup(const Setup& setup)
{
    building_ = setup.building;
    name = "building." + building_->type;
    tooltip->setup({building_});
    progress->setup({building_});
    update();
    updates_ = building_->signalUpdated.add(this, [this] { update(); });
}

void VBuilding::update()
{
    CityLook::stand(*image, assets(), *building_);
    tooltip->update();
    progress->update();
}

void VBuilding::onSelect(bool selected)
{
    // Both are stopped even on selection, so that selecting twice starts them over.
    bounce_.stop();
    pulse_.stop();
    if (selected) {
        bounce_.play();
        pulse_.play();
    }
}

void VBuilding::onFloat(bool floating)
{
    floating_ = floating;
    float_.stop();
    if (floating)
        float_.play();
}

void VBuilding::moveTo(int position)
{
    const auto slot = CityLook::slotPoint(position);
    setVisible(slot.has_value());
    if (!slot) {
        Log::named("game.VBuilding").warn("no slot", position, "for", building_->type);
        return;
    }
    // A building already in place keeps its bob undisturbed. The parameter hides the method of the
    // same name, hence this->.
    if (*slot == this->position())
        return;
    setPosition(slot->x, slot->y);
    // A bob under way belongs to the old slot, so it is started again at the new one.
    onFloat(floating_);
}

void VBuilding::onUpgrade()
{
    if (!burst_) {
        const auto data = assets().getAnimation("anim/buildings");
        // Without the data there is no burst, and the next upgrade tries again.
        if (!data)
            return;
        burst_ = add<scene::Skeleton>(data);
        burst_->name = "burst";
        burst_->setTouchable(false);
        juggler().add(burst_);
    }
    burst_->setAnimation(1, burstAnimation_, false);
}

namespace {

/// The production rises from the first height to the second.
constexpr double productionFrom = -20;
constexpr double productionTo = -80;
/// Beside its icon, a few digits at most.
constexpr Point productionSize{140, 50};

} // namespace

Rect VBuilding::productionArea()
{
    // Half the text's size is added around both ends of its path: x runs from -70 to 70, and y
    // from -80 - 25 = -105 to -20 + 25 = 5.
    return Rect::fromEdges(-half(productionSize.x), productionTo - half(productionSize.y), half(productionSize.x),
                           productionFrom + half(productionSize.y));
}

void VBuilding::animateProduction(double quantity)
{
    // Asked for only now: a building that is still being built produces nothing.
    const Currency::Kind currency = building_->productionCurrency().value_or(Currency::MONEY);
    CityLook::setIcon(*production, assets().ui(std::string("icons/icon_") + Currency::name(currency)));
    production->setText("+" + lang().numberShort(quantity));

    // A production still rising would fight the new one over the same properties. What follows
    // undoes the end state of the last run, which is shrunk, faded and hidden; the pivot is
    // centred only now that the icon and text have their new size.
    Tween::killTweensOf(*production);
    production->setScale(1);
    production->centerPivot();
    production->setPosition(0, productionFrom);
    production->setAlpha(1);
    production->setVisible(true);
    Tween::to(0.5, {prop::y(*production, productionTo), prop::autoAlpha(*production, 0), prop::scale(*production, 0.8)},
              {.ease = Ease::linear});
}

scene::DisplayObject* VBuilding::hitTest(Point local)
{
    if (!acceptsHit(local))
        return nullptr;
    // The two shares of the half-diagonals may add up to 1 at most. With a picture 200 wide and a
    // footprint of 50, the point (50, 25) gives 0.5 + 0.5 and is hit, while (60, 25) gives 1.1 and
    // is not.
    const bool onDiamond = std::abs(local.x / half(image->naturalSize().x)) + std::abs(local.y / footprint_) <= 1;
    return onDiamond || (tooltip->visible() && tooltip->bounds().contains(local)) ? this : nullptr;
}

Rect VBuilding::getBounds(const DisplayObject* space) const
{
    return image->getBounds(space);
}

void VBuilding::dispose()
{
    if (burst_)
        juggler().remove(*burst_);
    VContainer::dispose();
}

} // namespace fc::game
