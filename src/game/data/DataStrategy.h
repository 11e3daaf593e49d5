#pragma once

#include "platform/runtime/Geometry.h"

#include <array>
#include <string_view>

namespace fc::game {

/// Where each slot of the home side stands. Slot 0 is the goalkeeper.
struct Formation {
    static constexpr std::size_t slots = 11;

    std::array<Point, slots> kickoff;
    std::array<Point, slots> game;
};

/// The ranges of the tactic sliders, the speeds and the formations.
namespace DataStrategy {

inline constexpr double minKickDistance = 15;
inline constexpr double maxKickDistance = 25;
inline constexpr double minMarkingRange = 3;
inline constexpr double maxMarkingRange = 5;

/// Metres a second.
inline constexpr double minPassSpeed = 10;
inline constexpr double maxPassSpeed = 20;
inline constexpr double kickSpeed = 25;
inline constexpr double speedFactor = 5;

/// Multiples of speedFactor.
inline constexpr double speedSprint = 1.2;
inline constexpr double speedWithBall = 1.1;
inline constexpr double speedDefault = 1;
inline constexpr double speedReplace = 0.8;
inline constexpr double speedCrab = 0.5;
inline constexpr double speedTackle = 0.6;
inline constexpr double speedManualAttackBonus = 0.2;
inline constexpr double speedManualDefenseBonus = 0.3;

inline constexpr std::array<std::string_view, 4> formations{"3-4-3", "4-3-3", "4-4-2", "5-4-1"};
inline constexpr std::string_view defaultFormation = formations[1];

/// Another player's tactics may name anything: an unknown formation plays as the default one.
const Formation& positions(std::string_view formation);

} // namespace DataStrategy
} // namespace fc::game
