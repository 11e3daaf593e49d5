#include "game/view/city/VTooltip.h"

#include "game/controller/GXLang.h"
#include "game/data/DataBuildings.h"
#include "game/model/city/City.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VTooltip::VTooltip(CMain& cmain) : VContainer(cmain)
{
    name = "tooltip";
    setTouchGroup(true);
    spacing = {.marginT = 6, .marginB = 6, .marginL = 10, .marginR = 10};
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
}

} // namespace fc::game
