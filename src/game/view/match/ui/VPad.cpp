/*
 * Puts a stick at the bottom left and an action button at the bottom right, and lets the keyboard
 * work the same two objects, so that a reader finds touch and keys in one place.
 */
#include "game/view/match/ui/VPad.h"

#include "game/CMain.h"
#include "game/controller/CAssets.h"
#include "game/view/match/ui/VStick.h"
#include "game/view/theme/Theme.h"
#include "platform/runtime/Input.h"
#include "ui/controls/Button.h"

#include <numbers>

namespace fc::game {

VPad::VPad(CMain& cmain) : VContainer(cmain), keys_(&cmain.stage)
{
    name = "pad";
    spacing.setPadding(30);
    stick = add<VStick>(cmain);

    button = addChild(
        theme().createButtonImage(assets().stadium("ui/button_yellow_up"), assets().stadium("ui/button_yellow_down")));
    button->name = "action";
    button->setScale(1.5);

    keys_.filter = {{Key::up, Key::left, Key::right, Key::down, Key::space}};
    keys_.any = {this, [this] { onKey(); }};
}

void VPad::resize(double width, double height)
{
    VContainer::resize(width, height);
    // The stick is placed by its centre, the button by its top left corner.
    stick->setPosition(half(stick->w()) + 50 + spacing.paddingL, height - half(stick->h()) - 100 - spacing.paddingB);
    button->setPosition(width - button->width() - spacing.paddingR, height - button->height() - spacing.paddingB);
}

// Both controls are set from the keys held now, so letting go of one arrow leaves the other in
// force.
void VPad::onKey()
{
    const double dx = axis(Key::left, Key::right);
    const double dy = axis(Key::up, Key::down);
    // Two arrows give about 0.71 on each axis, so a diagonal is no longer than 1.
    const double reach = dx != 0 && dy != 0 ? std::numbers::sqrt2 / 2 : 1;
    stick->deflect({dx * reach, dy * reach});
    button->setState(keys_.isKeyDown(Key::space) ? ui::ButtonState::down : ui::ButtonState::up);
}

double VPad::axis(int negativeKey, int positiveKey) const
{
    // With both keys held the positive one wins.
    return keys_.isKeyDown(positiveKey) ? 1 : keys_.isKeyDown(negativeKey) ? -1 : 0;
}

} // namespace fc::game
