#pragma once

#include "ui/controls/IButtonBackground.h"
#include "ui/display/Image.h"

#include <array>

namespace fc::ui {

/// A texture for each state. Where one is missing, a darkened neighbour stands in: "down" for "disabled" and
/// "selected", and "up" for "down".
class ButtonBackgroundImage : public Image, public IButtonBackground {
public:
    explicit ButtonBackgroundImage(scene::Texture up, scene::Texture down = {}, scene::Texture disabled = {},
                                   scene::Texture selected = {}, scene::Color tintDown = 0x555555,
                                   scene::Color tintDisabled = 0x777777);

    const scene::Texture& look(ButtonState state) const { return textures_[static_cast<int>(state)]; }
    void setLook(ButtonState state, scene::Texture texture);
    const scene::Texture& up() const { return look(ButtonState::up); }
    const scene::Texture& down() const { return look(ButtonState::down); }

    void setState(ButtonState state) override;
    /// Keeps the nine-slice grid and the present tint.
    std::shared_ptr<IButtonBackground> clone() const override;
    DisplayObject& display() override { return *this; }

private:
    std::array<scene::Texture, 4> textures_;
    scene::Color tintDown_;
    scene::Color tintDisabled_;
    ButtonState state_ = ButtonState::up;
};

} // namespace fc::ui
