#pragma once

#include "baker/Atlas.h"
#include "world/common/Materials.h"

namespace world::stadium {

/// The camera shows the pitch at about twice its size.
inline constexpr int kDensity = 2;

/// A picture of `width` by `height` design units, drawn in those units.
inline Canvas drawn(int width, int height, const std::function<void(Canvas&)>& drawing)
{
    Canvas canvas(width * kDensity, height * kDensity);
    canvas.placed({}, kDensity, 0, [&] { drawing(canvas); });
    return canvas;
}

/// Grass, markings, nets, the ball and the selection circle.
void addPitch(Atlas& atlas);
/// The advertising boards and the wall of the stands.
void addBoards(Atlas& atlas);
/// Spectators, their flags and their cameras' flash.
void addCrowd(Atlas& atlas);
/// The stick and the action button.
void addControls(Atlas& atlas);

} // namespace world::stadium
