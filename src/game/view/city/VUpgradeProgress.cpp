/*
 * Draws a countdown bar from a building's remaining time. While time remains, update() runs at
 * every frame through the listener that it starts itself; once none is left, it hides the bar and
 * stops listening.
 */
#include "game/view/city/VUpgradeProgress.h"

#include "foundation/utils/MathUtils.h"
#include "game/controller/GXLang.h"
#include "game/model/city/Building.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/ProgressBar.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {
namespace {

/// From 0.6 to 1 and back, every 1.2 seconds.
double glowAlpha(double milliseconds)
{
    // At 300 ms the sine is 1 and the result 0.6; at 900 ms it is -1 and the result 1.
    return 0.8 - 0.2 * std::sin(2 * MathUtils::PI * milliseconds / 1200);
}

} // namespace

VUpgradeProgress::VUpgradeProgress(CMain& cmain) : VContainer(cmain), bar(addChild(theme().createProgressBar()))
{
    name = "progress";
    setTouchable(false);
    bar->resize(150, 30);
    setPivot(half(bar->w()), bar->h());

    glow_ = theme().createImage("progress/progress_glow_green");
    glow_->centerPivot();
    glow_->setHeight(bar->h() + 4);
    glow_->setY(half(bar->h()));
    // Taking the label's index puts the glow under the text.
    bar->addChildAt(glow_, bar->getChildIndex(*bar->label));
}

void VUpgradeProgress::setup(const Setup& setup)
{
    building_ = setup.building;
    update();
}

void VUpgradeProgress::update()
{
    const double remaining = building_ ? building_->remainingTime().value_or(0) : 0;
    setVisible(remaining > 0);
    // The listener is switched only when it disagrees with the visibility, not at every frame.
    if (visible() != (frames_.target() != nullptr))
        frames_.listen(visible() ? this : nullptr);
    if (!visible())
        return;

    // With 30 s left of 120 s the bar stands at 0.75.
    bar->setProgress(1 - remaining / building_->upgradeDuration());
    bar->label->setText(lang().time(remaining, true));
    glow_->setX(bar->w() * bar->progress());
    glow_->setAlpha(glowAlpha(remaining));
}

} // namespace fc::game
