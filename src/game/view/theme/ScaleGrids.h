/*
 * Gives for each texture the x, y, width and height of the part that stretches, in the texture's
 * own pixels, while the corners around it keep their size.
 */
#pragma once

#include "platform/runtime/Geometry.h"

/// The stretching centres of the skin's nine-slice textures.
namespace fc::game::ScaleGrids {

inline constexpr Rect currency{7, 60, 54, 2};
inline constexpr Rect currency2{8, 6, 61, 57};
inline constexpr Rect button{6, 59, 69, 15};
inline constexpr Rect buttonColor{7, 53, 60, 10};
inline constexpr Rect callout{5, 6, 49, 38};
inline constexpr Rect callout2{12, 12, 36, 29};
inline constexpr Rect dialog{24, 24, 55, 57};
inline constexpr Rect inset{2, 2, 53, 53};
inline constexpr Rect progress{2, 3, 14, 8};
inline constexpr Rect input{16, 16, 51, 50};
inline constexpr Rect help{7, 7, 66, 66};
inline constexpr Rect chatItem{3, 3, 68, 65};
// A centre of a single pixel: one column and one row are stretched.
inline constexpr Rect buildingTitle{107, 39, 1, 1};

} // namespace fc::game::ScaleGrids
