#pragma once

#include "platform/scene/texture/Texture.h"
#include "ui/text/TextSettings.h"

#include <functional>

namespace fc::ui {

class Callout;

/// `n` and `s` put the bubble above and below its target. `e` and `w` name where the arrow points, so `e` puts the
/// bubble on the left. `automatic` is `n` where there is room, else `s`.
enum class Placement { automatic, n, s, e, w };

/// What a theme builds a Callout from.
struct CalloutSettings {
    static std::shared_ptr<Callout> plainCallout();

    /// Makes the empty callout, which may be of a subclass.
    std::function<std::shared_ptr<Callout>()> constr = plainCallout;
    Placement placement = Placement::automatic;
    scene::Texture backgroundTexture;
    std::optional<Rect> backgroundScale9Grid;
    /// It points down. Without one the arrow is invisible.
    scene::Texture arrowTexture;
    /// From the bubble's edge to the arrow's base; negative makes them overlap.
    double arrowOffset = 0;
    /// The least distance from the arrow's middle to a corner of the bubble.
    double arrowPadding = 0;
    double padding = 20;
    /// The least distance from the edges of the screen.
    double margin = 10;
    double minWidth = 0;
    double minHeight = 0;
    /// What a duration of -1 stands for, in seconds.
    double animationDuration = 0.3;
    TextSettings textSettings{};
    double offsetX = 0;
    double offsetY = 0;
};

} // namespace fc::ui
