#pragma once

#include "ui/controls/IButtonBackground.h"
#include "ui/text/TextSettings.h"

namespace fc::ui {

/// What a theme builds one kind of button from. The fields mean what Button's of the same names do.
struct ButtonSettings {
    int paddingL = 0;
    int paddingR = 0;
    int paddingT = 0;
    int paddingB = 0;
    int gap = 10;
    int offsetX = 0;
    int offsetY = 0;
    bool iconInLayout = true;
    int iconOffsetX = 0;
    int iconOffsetY = 0;
    /// -1 leaves the button's size as it is.
    double w = -1;
    double h = -1;
    std::optional<TextSettings> textSettings;
    /// Every button gets a clone. Copies of the record share it, so it is replaced and never changed.
    std::shared_ptr<const IButtonBackground> background;

    void setPadding(int padding) { paddingL = paddingR = paddingT = paddingB = padding; }

    /// Like assigning, but the target keeps its text settings and background where this record has none.
    ButtonSettings& copyTo(ButtonSettings& target) const
    {
        ButtonSettings copy = *this;
        if (!textSettings)
            copy.textSettings = target.textSettings;
        if (!background)
            copy.background = target.background;
        return target = std::move(copy);
    }
};

} // namespace fc::ui
