/*
 * Picks a texture and tint for a button's state, falling back from a missing texture to another
 * state's until `up` is reached. The state asked for is remembered, so setLook can run the same
 * choice again and show a new texture at once.
 */
#include "ui/controls/ButtonBackgroundImage.h"

namespace fc::ui {

ButtonBackgroundImage::ButtonBackgroundImage(scene::Texture up, scene::Texture down, scene::Texture disabled,
                                             scene::Texture selected, scene::Color tintDown, scene::Color tintDisabled)
    : Image(up),
      textures_{up, std::move(down), std::move(disabled), std::move(selected)},
      tintDown_(tintDown),
      tintDisabled_(tintDisabled)
{}

void ButtonBackgroundImage::setLook(ButtonState state, scene::Texture texture)
{
    textures_[static_cast<int>(state)] = std::move(texture);
    setState(state_);
}

void ButtonBackgroundImage::setState(ButtonState state)
{
    state_ = state;
    scene::Color tint = scene::white;
    // The order of these checks matters, as one may hand over to the next. With just `up` given,
    // disabled turns into down with tintDisabled_, then into up, where tintDown_ replaces that
    // tint.
    if (state == ButtonState::disabled && !look(state)) {
        state = ButtonState::down;
        tint = tintDisabled_;
    }
    if (state == ButtonState::selected && !look(state))
        state = ButtonState::down;
    if (state == ButtonState::down && !look(state)) {
        state = ButtonState::up;
        tint = tintDown_;
    }
    setTexture(look(state));
    setColor(tint);
}

std::shared_ptr<IButtonBackground> ButtonBackgroundImage::clone() const
{
    auto copy = std::make_shared<ButtonBackgroundImage>(up(), down(), look(ButtonState::disabled),
                                                        look(ButtonState::selected), tintDown_, tintDisabled_);
    // The state isn't copied: the clone counts as up, and this colour lasts until its next
    // setState.
    copy->setScale9Grid(scale9Grid());
    copy->setColor(color());
    return copy;
}

} // namespace fc::ui
