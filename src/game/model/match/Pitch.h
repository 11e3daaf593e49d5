#pragma once

#include "game/data/DataMatch.h"
#include "platform/runtime/Geometry.h"

/// The pitch in metres: x runs along it from the home side's goal line, y across it.
namespace fc::game::pitch {

inline constexpr double length = DataMatch::fieldWidth;
inline constexpr double width = DataMatch::fieldHeight;
inline constexpr double halfGoal = DataMatch::goalWidth / 2;
inline constexpr Point center{length / 2, width / 2};

inline constexpr Rect field{0, 0, length, width};
/// Both goals and the strip between them.
inline constexpr Rect goals{-DataMatch::goalDepth, center.y - halfGoal, length + 2 * DataMatch::goalDepth,
                            DataMatch::goalWidth};

} // namespace fc::game::pitch
