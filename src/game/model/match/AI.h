#pragma once

namespace fc::game {

/// How well a side plays by itself.
struct AI {
    bool avoidPassToOffside = true;
    bool allowPassToGoal = false;
    /// The next defender sprints at the holder, instead of only keeping level with him.
    bool pressing = true;
    double passImprecision = 0;
    /// Added to the tactics' dribble rate: a pressed holder waits longer before he looks for a pass.
    double dribbleRateMalus = 0;

    static constexpr AI createHard() { return {.passImprecision = 0.5}; }
    static constexpr AI createDefault()
    {
        return {.avoidPassToOffside = false, .passImprecision = 1, .dribbleRateMalus = 0.5};
    }
    static constexpr AI createEasy()
    {
        return {.avoidPassToOffside = false, .pressing = false, .passImprecision = 2, .dribbleRateMalus = 1};
    }
};

} // namespace fc::game
