#pragma once

#include "ui/controls/Button.h"

namespace fc::ui {

/// A check box: a button whose icon and label follow its selection, which a tap flips before `click` runs.
class ButtonToggle : public Button {
public:
    ButtonToggle(scene::Texture unchecked, scene::Texture checked);

    void setSelected(bool selected) override;

    scene::Texture textureUnchecked;
    scene::Texture textureChecked;
    /// The label follows only when both are given.
    std::string textSelected;
    std::string textUnSelected;
    /// The selection has changed, by a tap or by code; and after that, only for a tap.
    Signal<> signalChanged;
    Signal<> signalToggled;

protected:
    void onClick() override;
};

} // namespace fc::ui
