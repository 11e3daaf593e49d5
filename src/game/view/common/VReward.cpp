/*
 * Keeps one icon label for each currency and shows those whose amount is above zero. update()
 * fills the labels and then runs the layout, which a change of width or height runs again.
 * fitLine() measures the labels as they are, so it has to follow setup().
 */
#include "game/view/common/VReward.h"

#include "foundation/utils/Patch.h"
#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/layouts/LayoutFloat.h"
#include "ui/text/IconLabel.h"

namespace fc::game {

VReward::VReward(CMain& cmain) : VContainer(cmain)
{
    setLayout<ui::LayoutFloat>(10);
    for (const Currency::Kind kind : Currency::kinds) {
        labels_[kind] = addChild(theme().createIconLabelImage(theme().currencyIcon(kind)));
        labels_[kind]->name = Currency::name(kind);
        labels_[kind]->setVisible(false);
    }
}

void VReward::setup(const Setup& setup)
{
    patch(reward_, setup.reward);
    patch(formatter_, setup.formatter);
    update();
}

void VReward::update()
{
    for (const Currency::Kind kind : Currency::kinds) {
        const double amount = reward_[kind];
        ui::IconLabel& shown = label(kind);
        shown.setX(0);
        shown.setVisible(amount > 0);
        if (!shown.visible())
            shown.setText({});
        else if (formatter_ && kind != Currency::PREMIUM)
            shown.setText(formatter_(amount));
        else
            shown.setText(lang().amount(kind, amount));
    }
    layout->update();
}

void VReward::setW(double w)
{
    VContainer::setW(w);
    layout->update();
}

void VReward::setH(double h)
{
    VContainer::setH(h);
    layout->update();
}

void VReward::fitLine(double width)
{
    double needed = 0;
    for (const auto& amount : labels_)
        if (amount->visible())
            needed += std::ceil(amount->w()) + layout->gap;
    const double line = std::max(width, needed);
    // With a width of 300 and 400 needed, the scale is 0.75 and the unscaled width 400, which
    // shows as 300. With 200 needed, the scale is 1 and the width 300.
    setScale(width / line);
    setW(line);
}

double VReward::lineHeight() const
{
    // The scale counts here, so the result follows the shrinking done by fitLine().
    return label(Currency::MONEY).h() * scaleY();
}

} // namespace fc::game
