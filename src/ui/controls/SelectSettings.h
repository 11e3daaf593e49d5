#pragma once

#include "platform/scene/texture/Texture.h"
#include "ui/Spacing.h"
#include "ui/controls/ButtonSettings.h"

namespace fc::ui {

/// What a theme builds a Select and its list from.
struct SelectSettings {
    /// Of the select and of the rows of its list.
    ButtonSettings buttonSettings;
    TextSettings optionTextSettings{};
    Spacing optionSpacing;
    /// Between the rows.
    int optionGap = 0;
    /// Shown at the select's right end, and in an option's icon until it has a value.
    scene::Texture iconTexture;
    /// Whether the list opens in a callout rather than in a dialog.
    bool isCallout = false;
};

} // namespace fc::ui
