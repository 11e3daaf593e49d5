/*
 * Fills a nameplate with a building's type and level and keeps it current. setup() takes the
 * building and subscribes to its signal, which reruns update(); show() only reveals the plate with
 * a short widening, so setup() comes first.
 */
#include "game/view/city/VTitle.h"

#include "game/model/city/Building.h"
#include "game/view/city/CityLook.h"
#include "game/view/theme/Theme.h"
#include "platform/runtime/tween/Tween.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {
namespace {

constexpr double textWidth = 200;
constexpr double plateWidth = 260;

} // namespace

VTitle::VTitle(CMain& cmain) : VContainer(cmain)
{
    name = "building.title";
    setTouchable(false);
    hide();

    background_ = addChild(theme().createImage("actions/building_title", ScaleGrids::buildingTitle));
    background_->setPivotX(half(background_->width()));
    background_->setScaleY(1.35);
    type_ = addChild(theme().createText());
    level_ = addChild(theme().createText(theme().textSettingsSmall));
    for (const auto& text : {type_, level_}) {
        text->setWidth(textWidth);
        // With a width of 200 the text spans -100 to 100, centred on x = 0.
        text->setX(-half(textWidth));
    }
    type_->setY(15);
    level_->setY(ui::Spacing::below(*type_));
}

void VTitle::setup(const Setup& setup)
{
    building_ = setup.building;
    updates_ = building_->signalUpdated.add(this, [this] { update(); });
    // Moving the pivot below the plate by the footprint and 50 more lifts the plate above its own
    // position.
    setPivotY(background_->height() + CityLook::footprintOf(*building_) + 50);
    update();
}

void VTitle::update()
{
    type_->setText(CityLook::typeName(lang(), building_->type));
    level_->setText(CityLook::levelText(lang(), building_->level));
}

void VTitle::show()
{
    setVisible(true);
    // An earlier widening would otherwise go on setting the width while this one starts again from
    // 130.
    Tween::killTweensOf(*background_);
    background_->setWidth(plateWidth / 2);
    Tween::to(0.2, prop::width(*background_, plateWidth));
}

} // namespace fc::game
