/*
 * Spreads a half-transparent black quad over the whole area, turns a click on it into `closeFn`,
 * and keeps the list at the bottom.
 */
#include "game/view/common/VModalList.h"

namespace fc::game {

VModalList::VModalList(CMain& cmain) : VContainer(cmain), overlay_(add<scene::Quad>(1, 1, scene::black))
{
    spacing.paddingB = 10;
    overlay_->name = "overlay";
    overlay_->setAlpha(0.5);
    touch_.listen(overlay_.get());
    touch_.click = {this, [this] { closeFn(); }};
}

void VModalList::resize(double width, double height)
{
    VContainer::resize(width, height);
    overlay_->setWidth(width);
    overlay_->setHeight(height);
    // Null until the subclass has made it, so a resize may come earlier.
    if (list_) {
        list_->setW(width - spacing.spacingH());
        list_->setPosition(spacing.spacingL(), height - list_->h() - spacing.spacingB());
    }
}

} // namespace fc::game
