#include "game/view/shell/VCurrency.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/ButtonBackgroundImage.h"

namespace fc::game {

namespace {

/// The background's plus sign takes this much of the right end.
constexpr int plusWidth = 81;
constexpr int barInset = 5;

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
    fullBar_ = addChild(theme().createImage("header/currency_full"));
    fullBar_->name = "full";
    addIconImage(theme().currencyIcon(type));
    addLabel(theme().createText(theme().textSettingsBitmap));
    addTag(theme().createIconLabelImage());

    const bool produced = type != Currency::PREMIUM && type != Currency::MONEY;
    if (produced)
        label->format().horizontalAlign = ui::HAlign::left;
    setPadding(theme().buttonSettingsBase.paddingL);
    paddingR += plusWidth;
    resize(produced ? 380 : 300, frame->height());
    for (const auto& bar : {bar_, fullBar_})
        bar->setPosition(barInset, half(h() - bar->height()));
}

void VCurrency::set(double value, std::optional<double> max)
{
    setTextLabel(lang().amount(type, std::floor(value)));
    // A full store fills the counter with red. The figure stays white, since red on the counter's blue is hard to read.
    const bool full = max && value >= *max;
    const double fill = full ? 1 : max ? value / *max : 0;
    const double length = (w() - plusWidth - 2 * barInset) * fill;
    bar_->setVisible(fill > 0 && !full);
    fullBar_->setVisible(full);
    for (const auto& bar : {bar_, fullBar_})
        if (bar->visible())
            bar->setWidth(length);

    setTextTag(production != 0 ? lang().perHour(production) : "");
}

} // namespace fc::game
