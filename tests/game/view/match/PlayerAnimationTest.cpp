/*
 * Checks which drawing stands for a facing and which frame for a step in time. A negative position
 * is the same drawing mirrored, so a few drawings can cover the whole circle.
 */
#include "game/view/match/stadium/PlayerAnimation.h"

#include "foundation/utils/MathUtils.h"
#include "platform/runtime/Numbers.h"

#include <gtest/gtest.h>

namespace fc::game {
namespace {

TEST(PlayerAnimationTest, PicksTheDrawnPositionNearestToTheFacing)
{
    // With five angles a drawing covers 36 degrees, so 17 still gives 1 and 19 already gives 3.
    // NaN falls back to 1. The cases at -1e-15 sit at the edge of the circle and must still pick a
    // drawing that exists.
    const struct {
        int angles;
        double degrees;
        int position;
    } cases[] = {{5, 0, 1},    {5, 17, 1},  {5, 19, 3},   {5, 90, -4},    {5, 180, -1},       {5, -40, 2},
                 {5, 350, 1},  {3, 60, 3},  {3, 240, -2}, {3, -20, 1},    {3, notANumber, 1}, {2, 10, 2},
                 {2, 100, -2}, {2, -10, 1}, {1, 170, -1}, {1, -1e-15, 1}, {2, -1e-15, 2}};
    for (const auto& [angles, degrees, position] : cases)
        EXPECT_EQ((PlayerAnimation{.angles = angles}.orientation(MathUtils::toRadians(degrees))), position)
            << angles << " angles at " << degrees;
}

TEST(PlayerAnimationTest, AYoyoComesBackWithoutRepeatingItsEnds)
{
    // Frames 0 to 3 and back take 6 steps, not 8: the last frame shows once, and 0 comes next when
    // the loop starts again.
    const PlayerAnimation sway{.lastFrame = 3, .play = PlayerAnimation::Play::yoyo};
    std::vector<int> frames;
    for (int step = 0; step < sway.length(); ++step)
        frames.push_back(sway.frameAt(step));
    EXPECT_EQ(frames, (std::vector{0, 1, 2, 3, 2, 1}));
}

} // namespace
} // namespace fc::game
