#include "game/view/city/VTooltip.h"

#include "game/CMain.h"
#include "game/controller/GXLang.h"
#include "game/data/DataBuildings.h"
#include "game/model/city/City.h"
#include "game/view/city/VCity.h"
#include "game/view/shell/VLateralMenu.h"
#include "game/view/theme/Theme.h"
#include "minigames/MiniGameDisplay.h"
#include "platform/scene/Stage.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

#include <algorithm>

namespace fc::game {

namespace {

/// Pixels of the screen kept free beside a bubble.
constexpr double screenMargin = 10;
/// Of the bubble beside the arrow.
constexpr double arrowPadding = 12;

} // namespace

VTooltip::VTooltip(CMain& cmain) : VContainer(cmain)
{
    name = "tooltip";
    setTouchGroup(true);
    spacing = {.marginT = 10, .marginB = 3, .marginL = 10, .marginR = 5};
    background_ = addChild(theme().createImage("callout/callout2_background", ScaleGrids::callout2));
    arrow_ = addChild(theme().createImage("callout/callout2_arrow"));
    label_ = addChild(theme().createText(theme().textSettingsSmall));
    label_->setAutoSizeH(true);
    label_->setPosition(spacing.marginL, spacing.marginT);
    hide();
}

void VTooltip::setup(const Setup& setup)
{
    building_ = setup.building;
    moneyChanges_.cancel();
    if (building_->type == DataBuildings::BANK && building_->city)
        moneyChanges_ = building_->city->signalMoney.add(this, [this] { update(); });
    update();
}

void VTooltip::setMuted(bool muted)
{
    muted_ = muted;
    update();
}

std::string VTooltip::textKey() const
{
    const std::string& type = building_->type;
    for (const char* withPage :
         {DataBuildings::JUNIOR, DataBuildings::RECRUITER, DataBuildings::STRATEGY, DataBuildings::TRAINING})
        if (type == withPage)
            return "buildings.types." + type + ".tooltip";

    const City* city = building_->city;
    return type == DataBuildings::BANK && city && city->money() >= city->moneyMax() ? "tutorial.upgradeBank" : "";
}

void VTooltip::update()
{
    // The bar of a running work stands in the same place.
    const bool silent = !building_ || muted_ || building_->isUpgrading();
    const std::string key = silent ? "" : textKey();
    if (key.empty())
        hide();
    else
        show(lang().t(key));
}

void VTooltip::show(const std::string& text)
{
    setVisible(true);
    label_->setText(text);
    const double width = label_->width() + spacing.marginH();
    const double height = label_->height() + spacing.marginV();
    background_->setWidth(width);
    background_->setHeight(height);
    arrow_->setPosition(half(width - arrow_->width()), height - 4);
    setPivot(half(width), arrow_->y() + arrow_->height());
    frames_.listen(this);
    keepOnScreen();
}

void VTooltip::hide()
{
    setVisible(false);
    frames_.listen(nullptr);
}

// A narrow window shows little of the town, and a bubble over a building at its side would be cut by the window's edge
// or lie under the lateral menu. Like a callout, it slides along its lower edge, and the arrow stays on the building.
void VTooltip::keepOnScreen()
{
    const scene::Stage* shown = stage();
    if (!shown || !visible())
        return;
    const double width = background_->width();
    const double left = localToGlobal({0, 0}).x;
    const double scale = localToGlobal({1, 0}).x - left;
    if (scale <= 0)
        return;
    // The menu stands in the layer that holds the city, beside the device's inset. A bubble stays in its city, so the
    // layer is looked for once rather than at every frame.
    if (!cityLayer_) {
        const scene::DisplayObject* city = this;
        while (city && !dynamic_cast<const VCity*>(city))
            city = city->parent();
        cityLayer_ = city ? city->parent() : nullptr;
    }
    const double menuRight =
        cityLayer_ ? cityLayer_->localToGlobal({cmain.display->spacing.spacingL() + VLateralMenu::columnWidth, 0}).x
                   : 0;
    const double low = menuRight + screenMargin, high = shown->stageWidth() - screenMargin;
    const double inside = width * scale > high - low ? left : std::clamp(left, low, high - width * scale);
    const double reach = std::max(0.0, half(width - arrow_->width()) - arrowPadding);
    const double slide = std::clamp((inside - left) / scale, -reach, reach);
    background_->setX(slide);
    label_->setX(spacing.marginL + slide);
}

} // namespace fc::game
