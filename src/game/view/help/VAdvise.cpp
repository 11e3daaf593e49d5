/*
 * Turns an advice into a translated sentence on a bubble that can be tapped. setup() keeps the
 * advice and picks the text; setText() places the label and then sizes the background around it.
 */
#include "game/view/help/VAdvise.h"

#include "game/controller/GXLang.h"
#include "game/model/city/Building.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"

namespace fc::game {

VAdvise::VAdvise(CMain& cmain) : VContainer(cmain)
{
    name = "advice";
    spacing.setPadding(10);
    spacing.gap = 10;
    background_ = addChild(theme().createImage("buttons/button_darkgreen_down", ScaleGrids::buttonColor));
    info_ = addChild(theme().createButtonAction("details"));
    info_->setPosition(spacing.paddingL, spacing.paddingT);

    ui::TextSettings settings = theme().textSettingsDefault;
    settings.horizontalAlign = ui::HAlign::left;
    settings.width = 500;
    settings.setAutoSizeV(true);
    label_ = addChild(theme().createText(settings));
    label_->setX(ui::Spacing::right(*info_, spacing.gap));
    label_->setTouchable(false);

    setUseHandCursor(true);
    // Passes a copy, so that the callback's argument stays the same even if it calls setup() and
    // replaces advice_.
    touch_.click = {this, [this] { clickFn(Advice(advice_)); }};
}

void VAdvise::setup(const Advice& advice)
{
    advice_ = advice;
    Record params;
    // The text names the level to be reached: a building at level 3 gives 4, with the cost of that
    // upgrade.
    if (const auto& building = advice.building)
        params = {{"building", building->type}, {"level", building->level + 1}, {"money", building->upgradeCost()}};
    // With nothing to save up for, all that is left to say is that it is time to wait.
    setText(lang().t(std::string("help.buildings.") + (advice.building ? advice.name() : "wait5m"), params));
}

void VAdvise::setText(const std::string& text)
{
    label_->setText(text);
    // Centres the label on the button, but never starts it above the button's top: a button of 60
    // and a label of 100 would give -20, which becomes 0.
    label_->setY(info_->y() + std::max<double>(0, half(info_->h() - label_->height())));
    background_->setWidth(label_->x() + label_->textBounds().right() + spacing.paddingR);
    background_->setHeight(std::max(ui::Spacing::below(*label_), ui::Spacing::below(*info_)) + spacing.paddingB);
}

Rect VAdvise::getBounds(const DisplayObject* space) const
{
    return background_->getBounds(space);
}

} // namespace fc::game
