#pragma once

#include <memory>

namespace fc::scene {
class DisplayObject;
}

namespace fc::ui {

enum class ButtonState { up, down, disabled, selected };

/// A display object with a look for each state of a button, which stretches it to its own size.
class IButtonBackground {
public:
    virtual ~IButtonBackground() = default;

    virtual void setState(ButtonState state) = 0;
    /// A new background with the same looks.
    virtual std::shared_ptr<IButtonBackground> clone() const = 0;
    /// This same object, as a node of the display tree.
    virtual scene::DisplayObject& display() = 0;
};

} // namespace fc::ui
