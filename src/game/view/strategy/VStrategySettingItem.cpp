/*
 * Ties one slider to one number of a strategy and shows that number as a percentage. setData
 * points the row at a value; from then on onSlide writes each change there, reports it through
 * settingsFn and renews the text.
 */
#include "game/view/strategy/VStrategySettingItem.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Slider.h"
#include "ui/text/Text.h"

namespace fc::game {

VStrategySettingItem::VStrategySettingItem(CMain& cmain)
    : VListItem(cmain),
      label_(addChild(theme().createText())),
      slider_(addChild(theme().createSlider())),
      percent_(addChild(theme().createText()))
{
    label_->format().horizontalAlign = ui::HAlign::left;
    label_->setX(2 * innerL());
    percent_->setWidth(80);
    slider_->name = "slider";
    slider_->signalChange.add(this, [this](double value) { onSlide(value); });

    // Dragging a slider neither scrolls the list nor turns the page.
    sliderTouches_.listen(slider_.get());
    sliderTouches_.move = {this, [this] { sliderTouches_.event()->stopPropagation(); }};
}

void VStrategySettingItem::setData(const Item& setting)
{
    VListItem::setData(setting);
    // The new setting is stored before the slider moves, so that onSlide and showValue work on
    // this row's value and not on the previous one. Until the first setData the value pointer is
    // null.
    setting_ = setting;
    name = setting.attribute;
    label_->setText(lang().t("strategy.attributes." + setting.attribute));
    slider_->setProgress(*setting.value);
    showValue();
}

void VStrategySettingItem::onSlide(double value)
{
    // A reply may have given the team another strategy object than the one that this row reads.
    *setting_.value = value;
    setting_.settingsFn(setting_.slider, value);
    showValue();
}

void VStrategySettingItem::showValue()
{
    // The value is a fraction: 0.375 becomes 37.5 and shows as 38%.
    percent_->setText(lang().number(roundHalfUp(*setting_.value * 100)) + "%");
}

void VStrategySettingItem::setW(double w)
{
    VListItem::setW(w);
    label_->setWidth(w / 3);
    percent_->setX(w - innerR() - percent_->width());
    // The slider fills what the label and the percentage leave between them, so both must have
    // their places first.
    slider_->setX(ui::Spacing::right(*label_, spacing.gap));
    slider_->setW(percent_->x() - spacing.gap - slider_->x());
}

void VStrategySettingItem::setH(double h)
{
    VListItem::setH(h);
    label_->setY(half(h - label_->height()));
    percent_->setY(label_->y());
    slider_->setY(half(h - slider_->h()));
}

} // namespace fc::game
