/*
 * Pairs a quad with a table of four colours and the state last set, so that a change of state or
 * of a colour ends in recolouring the quad itself.
 */
#pragma once

#include "platform/scene/Quad.h"
#include "ui/controls/IButtonBackground.h"

#include <array>

namespace fc::ui {

/// A plain colour for each state.
class ButtonBackgroundQuad : public scene::Quad, public IButtonBackground {
public:
    explicit ButtonBackgroundQuad(scene::Color up = 0x00FF00, scene::Color down = 0x00AA00,
                                  scene::Color disabled = 0x55AA55, scene::Color selected = 0x55FF00);

    scene::Color look(ButtonState state) const { return colors_[static_cast<int>(state)]; }
    void setLook(ButtonState state, scene::Color color);

    void setState(ButtonState state) override;
    std::shared_ptr<IButtonBackground> clone() const override;
    DisplayObject& display() override { return *this; }

private:
    // Indexed by the number of the ButtonState: up 0, down 1, disabled 2, selected 3. Reordering
    // that enum would mix up the colours.
    std::array<scene::Color, 4> colors_;
    ButtonState state_ = ButtonState::up;
};

} // namespace fc::ui
