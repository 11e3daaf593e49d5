/*
 * Shows a button's state as the colour of a quad, created one by one in size and meant to be
 * stretched.
 */
#include "ui/controls/ButtonBackgroundQuad.h"

namespace fc::ui {

ButtonBackgroundQuad::ButtonBackgroundQuad(scene::Color up, scene::Color down, scene::Color disabled,
                                           scene::Color selected)
    : Quad(1, 1, up), colors_{up, down, disabled, selected}
{}

void ButtonBackgroundQuad::setLook(ButtonState state, scene::Color color)
{
    colors_[static_cast<int>(state)] = color;
    // Applies the remembered state again, so a new colour for it shows at once.
    setState(state_);
}

void ButtonBackgroundQuad::setState(ButtonState state)
{
    state_ = state;
    setColor(look(state));
}

std::shared_ptr<IButtonBackground> ButtonBackgroundQuad::clone() const
{
    // The state isn't passed on, so the clone starts as up.
    return std::make_shared<ButtonBackgroundQuad>(colors_[0], colors_[1], colors_[2], colors_[3]);
}

} // namespace fc::ui
