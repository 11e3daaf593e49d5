/*
 * Draws a currency's counter as a button with an icon, a figure, a fill bar and a tag. The
 * constructor fixes the size by kind, and set() refreshes the contents. Because set() reads
 * `production`, a new rate must be assigned before the call; without a maximum there is neither a
 * bar nor a red figure.
 */
#include "game/view/shell/VCurrency.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/ButtonBackgroundImage.h"

namespace fc::game {

namespace {

/// The background's plus sign takes this much of the right end.
constexpr int plusWidth = 81;
// Left free at both ends of the bar.
constexpr int barInset = 5;
constexpr scene::Color fullColor = 0xFF0000;

} // namespace

VCurrency::VCurrency(CMain& cmain, Currency::Kind type) : ViewContext(cmain), type(type)
{
    name = std::string("counter.") + Currency::name(type);
    const auto frame = std::make_shared<ui::ButtonBackgroundImage>(theme().texture("header/currency2_up"),
                                                                   theme().texture("header/currency2_down"),
                                                                   theme().texture("header/currency2_up"));
    frame->setScale9Grid(ScaleGrids::currency2);
    addBackground(frame);
    bar_ = addChild(theme().createImage("header/currency_progressbar"));
    bar_->name = "bar";
    addIconImage(theme().currencyIcon(type));
    addLabel(theme().createText(theme().textSettingsBitmap));
    addTag(theme().createIconLabelImage());

    // These kinds get a wider counter, 380 instead of 300, with the figure at the left.
    const bool produced = type != Currency::PREMIUM && type != Currency::MONEY;
    if (produced)
        label->format().horizontalAlign = ui::HAlign::left;
    setPadding(theme().buttonSettingsBase.paddingL);
    // Keeps the contents clear of the plus sign.
    paddingR += plusWidth;
    resize(produced ? 380 : 300, frame->height());
    bar_->setPosition(barInset, half(h() - bar_->height()));
}

void VCurrency::set(double value, std::optional<double> max)
{
    // Rounded down, so that the figure never promises more than there is: 99.9 counts as 99.
    setTextLabel(lang().amount(type, std::floor(value)));
    // A full store shows in a red figure; a store beyond full keeps the bar at its whole length.
    const bool full = max && value >= *max;
    label->setColor(full ? fullColor : scene::white);
    const double fill = max ? std::clamp(value / *max, 0.0, 1.0) : 0;
    bar_->setVisible(fill > 0);
    // A counter 380 wide leaves 380 - 81 - 10 = 289 for a full bar, so 50 of 200 gives 72.25. An
    // empty bar is hidden instead of being given a width of 0.
    if (fill > 0)
        bar_->setWidth((w() - plusWidth - 2 * barInset) * fill);

    setTextTag(production != 0 ? lang().perHour(production) : "");
}

} // namespace fc::game
