#pragma once

#include "platform/scene/texture/Texture.h"
#include "ui/text/TextSettings.h"

namespace fc::ui {

/// What a theme builds an IconLabel from.
struct IconLabelSettings {
    TextSettings textSettings{};
    scene::Texture iconTexture;
    HAlign iconAlign = HAlign::left;
    int gap = 0;
    /// Negative leaves the size measured.
    double width = -1;
    double height = -1;

    HAlign horizontalAlign() const { return textSettings.horizontalAlign; }
    void setHorizontalAlign(HAlign align) { textSettings.horizontalAlign = align; }
};

} // namespace fc::ui
