/*
 * Keeps a button's icon and label in step with its selection. A tap enters at onClick, which flips
 * the selection through setSelected before the base class handles the click; code that calls
 * setSelected takes the same path as far as signalChanged.
 */
#include "ui/controls/ButtonToggle.h"

namespace fc::ui {

ButtonToggle::ButtonToggle(scene::Texture unchecked, scene::Texture checked)
    : textureUnchecked(std::move(unchecked)), textureChecked(std::move(checked))
{
    addIconImage(textureUnchecked);
}

void ButtonToggle::setSelected(bool selected)
{
    // Writing the present selection again dispatches nothing.
    if (selected == this->selected())
        return;
    Button::setSelected(selected);
    setIconTexture(selected ? textureChecked : textureUnchecked);
    if (!textSelected.empty() && !textUnSelected.empty())
        setTextLabel(selected ? textSelected : textUnSelected);
    signalChanged.dispatch();
}

void ButtonToggle::onClick()
{
    if (!enabled())
        return;
    setSelected(!selected());
    signalToggled.dispatch();
    Button::onClick();
}

} // namespace fc::ui
