#pragma once

#include "ui/text/TextSettings.h"

namespace fc::ui {

/// What a theme builds an Input or a TextArea from.
struct InputSettings {
    TextSettings textSettings{};
    bool textFontEmbedded = false;
    int width = 0;
    int height = 0;
    int paddingL = 0;
    int paddingR = 0;
    int paddingT = 0;
    int paddingB = 0;
    /// Between the field and the clear button.
    int gap = 0;
    /// Otherwise the clear button is scaled to the height within the paddings.
    bool cancelCentered = true;

    void setPadding(int padding) { paddingL = paddingR = paddingT = paddingB = padding; }
};

} // namespace fc::ui
