#pragma once

#include "ui/Align.h"
#include "ui/display/ScaleGridTexture.h"
#include "ui/text/TextSettings.h"

namespace fc::minigames {

/// The look and the measures of a dialog. Each dialog has its own copy.
struct MiniGameDialogSettings {
    ui::ScaleGridTexture texture;
    /// From the dialog's edges to its inner box.
    int paddingL = 0;
    int paddingT = 0;
    int paddingR = 0;
    int paddingB = 0;
    /// How far the background reaches beyond the dialog's edges, for a frame or a shadow.
    int marginL = 0;
    int marginT = 0;
    int marginR = 0;
    int marginB = 0;
    /// Of the button row.
    int layoutGap = 0;
    ui::HAlign layoutButtonsAlign = ui::HAlign::center;
    /// Kept to the screen's edge by a dialog that has no size of its own.
    int fullscreenMargin = 0;
    int titleY = 0;
    int titleSpacing = 0;
    int titlePaddingL = 0;
    int titlePaddingR = 0;
    ui::TextSettings titleSettings{};
    ui::TextSettings textSettings{};
    /// Only the theme's own record decides the overlay.
    scene::Color overlayColor = scene::black;
    double overlayOpacity = 1;
    bool isCloseableOutside = false;
    bool noCloseButton = false;
    /// Set anew at each showing.
    bool disposeOnHide = false;
    /// Of the close button's centre from the top right corner.
    int closeOffsetX = 0;
    int closeOffsetY = 0;

    void setPadding(int padding) { paddingL = paddingT = paddingR = paddingB = padding; }
    void setMargin(int margin) { marginL = marginT = marginR = marginB = margin; }
};

} // namespace fc::minigames
