/*
 * Describes a footballer's moves as poses at key times from 0 to 1 and interpolates them into
 * frames. Helper functions produce the key lists; the running family starts from half a cycle that
 * is scaled and mirrored, then adjusted for dribbling or celebrating. The final table joins the
 * lists with names and frame counts, and poseAt blends the two keys around a frame. Several moves
 * share the poses at their ends so that one leads into another, and changing such a pose affects
 * them all.
 */
#include "world/footballers/Moves.h"

namespace world {

namespace {

using Keys = std::vector<Move::Key>;
using Positions = std::vector<Move::Position>;

const Positions kFiveWays{{0}, {-36}, {36}, {72}, {-72}};
const Positions kThreeWays{{0}, {-60}, {60}};
// A keeper who moved straight along the line of sight would hardly seem to, so he is turned a little.
const Positions kAwayAndTowards{{22}, {-22, true}};
const Positions kOneWay{{20}};

// The columns of a pose: body, spine, near leg, far leg, near arm, far arm, lift.
const Pose kStanding{{2, 0, 0}, {2, 0, -4}, {10, 7, 10, 0}, {-2, 7, 8, -6}, {-4, 12, 22}, {4, 12, 24}};
const Pose kBreathing{{5, 0, 0}, {4, 3, -8}, {21, 8, 24, -8}, {9, 8, 23, -16}, {-6, 16, 38}, {6, 16, 40}};
const Pose kCrouching{{26, 0, 0}, {18, 0, -25}, {92, 10, 110, -40}, {50, 8, 112, -20}, {45, 18, 30}, {10, 22, 25}};
const Pose kSitting{{-28, 0, 0}, {22, 0, 8}, {92, 12, 72, 15}, {66, 8, 14, 10}, {-38, 20, 6}, {-38, 20, 6}};
const Pose kLying{{-74, 0, 0}, {12, 0, 24}, {52, 10, 66, 25}, {18, 8, 8, 20}, {-10, 48, 30}, {-10, 48, 30}};
const Pose kKeeperReady{{16, 0, 0}, {10, 0, -22}, {42, 15, 44, -16}, {42, 15, 44, -16}, {32, 30, 48}, {32, 30, 48}};
const Pose kKeeperLow{{20, 0, 0}, {12, 0, -27}, {56, 17, 62, -24}, {56, 17, 62, -24}, {42, 36, 42}, {42, 36, 42}};
// A roll of 86 lays the keeper almost flat on his far side. diving ends here and keeperRising
// starts here, so the two join without a jump.
const Pose kKeeperDown{{4, 86, 0}, {8, 0, -5}, {26, 2, 44, 25}, {8, 0, 18, 25}, {150, 2, 25}, {158, 4, 18}};

/// A full cycle from the keys of its first half: the second step mirrors the first.
Keys bothSteps(Keys keys)
{
    // The loop runs over a copy, since push_back may move the vector's elements. Keys at 0, 0.125,
    // 0.25 and 0.375 gain mirrored ones at 0.5 to 0.875, and the first pose again at 1 closes the
    // cycle. The input must therefore be non-empty and stay below 0.5.
    for (const Move::Key& key : Keys(keys))
        keys.push_back({key.time + 0.5f, key.pose.mirrored()});
    keys.push_back({1, keys.front().pose});
    return keys;
}

/// Landing, bearing the weight, pushing off and flying. `effort` is 1 for a run.
Keys running(float effort)
{
    Keys keys{
        {0, {{9, 0, 0}, {3, 11, -9}, {38, 2, 16, -6}, {-18, 2, 78, 26}, {-38, 12, 72}, {34, 10, 96}, 0.5f}},
        {0.125f, {{10, 0, 0}, {4, 2, -10}, {22, 2, 40, -24}, {22, 2, 108, 24}, {-10, 12, 82}, {4, 12, 86}}},
        {0.25f, {{10, 0, 0}, {3, -9, -10}, {-18, 2, 16, 16}, {58, 2, 88, 10}, {30, 10, 98}, {-38, 14, 76}, 1}},
        {0.375f, {{9, 0, 0}, {2, -14, -9}, {-28, 2, 38, 34}, {56, 2, 46, 0}, {44, 8, 100}, {-52, 14, 68}, 5}},
    };
    // Scaling comes before mirroring, so both steps change alike, and an effort of 1 changes
    // nothing. The added term moves the swing of both legs forward with speed: at 1.25 a swing of
    // 38 becomes 47.5 + 3.5 = 51, and -18 becomes -19.
    for (auto& [time, pose] : keys) {
        pose.body.x *= effort * effort;
        pose.spine *= effort;
        pose.nearLeg.x = pose.nearLeg.x * effort + 14 * (effort - 1);
        pose.farLeg.x = pose.farLeg.x * effort + 14 * (effort - 1);
        pose.nearArm.x *= effort;
        pose.farArm.x *= effort;
        pose.lift *= effort;
    }
    return bothSteps(keys);
}

/// A run that sways from side to side, with the arms out for balance and the eyes on the ball.
Keys dribbling()
{
    Keys keys = running(0.9f);
    for (auto& [time, pose] : keys) {
        // There is one sway per cycle: 1 at a quarter, -1 at three quarters and 0 at both ends, so
        // the last pose still matches the first. As the sign flips between the steps, the second
        // remains the mirror of the first.
        const float sway = heading(360 * time).y;
        pose.body += vec3(4, 15 * sway, 26 * sway);
        pose.spine += vec3(8, -12 * sway, 12);
        pose.nearLeg.y += 14 * std::max(sway, 0.f);
        pose.farLeg.y += 14 * std::max(-sway, 0.f);
        pose.nearArm += vec3(0, 32, -35);
        pose.farArm += vec3(0, 32, -35);
    }
    return keys;
}

Keys celebrating()
{
    Keys keys = running(0.95f);
    for (auto& [time, pose] : keys) {
        // At 720 degrees the arms pump once per step, the spread moving between 28 and 40 and the
        // elbow bend between 2 and 30.
        const float pump = heading(720 * time).y;
        pose.body.x = 2;
        pose.spine = {-7, pose.spine.y / 2, -14};
        pose.nearArm = pose.farArm = {166, 34 + 6 * pump, 16 + 14 * pump};
        pose.lift *= 1.6f;
    }
    return keys;
}

// The ball leaves when the move starts, so the backswing is brief.
Keys shooting()
{
    // The near leg kicks: its swing goes from -42 to 80 by 0.36 while the knee straightens from 92
    // to 4.
    return {
        {0, {{4, 4, 0}, {-6, 18, 16}, {-42, 8, 92, 35}, {28, 4, 26, -8}, {-30, 35, 25}, {50, 62, 20}}},
        {0.16f, {{-4, 8, 0}, {8, 0, 18}, {24, 4, 32, 42}, {10, 4, 26, -12}, {-25, 40, 20}, {25, 72, 20}}},
        {0.36f, {{-14, 6, -8}, {22, -20, 6}, {80, -6, 4, 40}, {-14, 4, 10, 28}, {-48, 42, 15}, {62, 30, 35}, 4}},
        {0.55f, {{-10, 3, -10}, {20, -16, 0}, {70, -8, 22, 25}, {-14, 4, 30, 30}, {-36, 38, 25}, {48, 24, 45}, 5}},
        {0.78f, {{5, 0, -4}, {8, -4, -6}, {30, 2, 28, -4}, {-8, 5, 42, 12}, {-12, 22, 35}, {16, 18, 40}}},
        {1, kStanding},
    };
}

Keys tackling()
{
    return {
        {0, {{4, 0, 0}, {8, 0, 0}, {54, 4, 36, 0}, {6, 6, 72, 10}, {-25, 30, 50}, {35, 30, 60}}},
        {0.18f, {{-48, 10, 0}, {20, 0, 22}, {36, 2, 4, 25}, {34, 22, 105, 25}, {50, 55, 35}, {-42, 32, 10}}},
        {0.4f, {{-64, 14, 0}, {22, 6, 28}, {26, 2, 0, 35}, {30, 30, 96, 25}, {95, 45, 30}, {-35, 40, 25}}},
        {0.7f, {{-66, 8, 0}, {20, 4, 26}, {26, 4, 6, 28}, {36, 20, 70, 25}, {55, 50, 35}, {-28, 44, 28}}},
        {1, kLying},
    };
}

Keys leaping()
{
    return {
        {0, kBreathing.mixed(kCrouching, 0.45f)},
        {0.22f, {{4, 0, 0}, {-6, 0, -14}, {62, 6, 84, 20}, {-14, 5, 14, 40}, {70, 40, 60}, {-30, 42, 40}, 9}},
        {0.5f, {{6, 0, 0}, {12, 0, 8}, {74, 8, 100, 25}, {18, 8, 108, 35}, {40, 68, 40}, {5, 68, 40}, 27}},
        {0.78f, {{8, 0, 0}, {10, 0, 0}, {42, 6, 30, 15}, {4, 6, 52, 25}, {15, 52, 30}, {5, 52, 30}, 7}},
        {1, kBreathing.mixed(kCrouching, 0.3f)},
    };
}

// A fall and a tackle both end on the back, because the one way of standing up follows either.
Keys falling()
{
    return {
        {0, {{-6, 0, 0}, {-8, 10, -10}, {46, 6, 18, 10}, {-4, 5, 36, 10}, {60, 45, 40}, {-20, 50, 30}}},
        {0.3f, {{-48, -6, 0}, {-4, 6, 10}, {58, 10, 14, 25}, {22, 8, 50, 25}, {125, 48, 30}, {80, 62, 30}, 17}},
        {0.6f, {{-86, 0, 0}, {8, 0, 22}, {56, 12, 26, 20}, {40, 10, 42, 20}, {55, 62, 30}, {45, 62, 30}}},
        {0.8f, {{-80, 0, 0}, {12, 0, 26}, {56, 12, 50, 20}, {30, 10, 22, 20}, {15, 56, 30}, {10, 56, 30}, 2}},
        {1, kLying},
    };
}

Keys sideStepping()
{
    // The two halfway poses get a spread of 13.5 and a lift of 2 from the blend and differ only in
    // their roll. The last key repeats the first, as a cyclic move needs.
    Pose apart = kKeeperReady, together = kKeeperReady;
    apart.nearLeg.y = apart.farLeg.y = 25;
    together.nearLeg = together.farLeg = {30, 2, 28, 6};
    together.lift = 4;
    Pose reaching = apart.mixed(together, 0.5f), trailing = reaching;
    reaching.body.y = 7;
    trailing.body.y = -3;
    return {{0, apart}, {0.25f, trailing}, {0.5f, together}, {0.75f, reaching}, {1, apart}};
}

Keys diving()
{
    return {
        {0, kKeeperLow},
        {0.2f, {{10, 30, 0}, {4, 0, -14}, {8, 12, 10, 30}, {44, 4, 60, 0}, {120, 22, 35}, {110, 40, 25}, 2}},
        {0.48f, {{2, 66, 0}, {-4, 0, -12}, {0, 10, 10, 40}, {22, 2, 40, 35}, {170, 2, 8}, {170, 10, 6}, 21}},
        {0.74f, {{2, 84, 0}, {0, 0, -10}, {6, 12, 22, 40}, {10, 0, 24, 35}, {168, 0, 8}, {168, 6, 6}, 12}},
        {1, kKeeperDown},
    };
}

Keys keeperRising()
{
    const Pose propped{{18, 52, 0}, {18, 0, -10}, {76, 6, 100, 15}, {62, 0, 104, 25}, {60, 10, 40}, {20, 52, 12}};
    return {{0, kKeeperDown}, {0.35f, propped}, {0.7f, kCrouching}, {1, kKeeperReady}};
}

/// Hands on his head, which he shakes.
Keys despairing()
{
    Pose pose{{3, 0, 0}, {13, 14, 24}, {10, 6, 12, -4}, {6, 6, 12, -8}, {128, 38, 118}, {128, 38, 118}};
    // Three keys are few enough for poseAt to ease between them, so the shake slows at each
    // extreme.
    return {{0, pose}, {0.5f, pose.mirrored()}, {1, pose}};
}

} // namespace

Pose Move::poseAt(int frame) const
{
    // A cyclic move stops one step short of 1, where its first pose would come again: frame 23 of
    // 24 is at 0.96. The others end exactly on their last key, so they need at least two frames.
    const float time = float(frame) / float(cyclic ? frames : frames - 1);
    std::size_t next = 1;
    while (next + 1 < keys.size() && keys[next].time < time)
        ++next;
    const Key &from = keys[next - 1], &to = keys[next];
    // Key times must rise strictly, or this divides by zero. In the fall, frame 5 of 11 is at 0.5,
    // between the keys at 0.3 and 0.6, which gives a share of 0.67.
    const float share = (time - from.time) / (to.time - from.time);
    // Between many keys the motion flows on; between a few it has to ease.
    return from.pose.mixed(to.pose, keys.size() > 3 ? share : glm::smoothstep(0.f, 1.f, share));
}

std::vector<Move> footballerMoves()
{
    // The ends are meant to meet: tackle and fall finish in the pose where stand begins, stand and
    // shoot in the one where idle begins, and goal_stand in the one where goal_idle begins.
    return {
        {"idle", 10, false, kThreeWays, {{0, kStanding}, {1, kBreathing}}},
        {"run", 24, true, kFiveWays, running(1)},
        {"sprint", 20, true, kFiveWays, running(1.25f)},
        {"tackle", 12, false, kThreeWays, tackling()},
        {"jump_tackle", 14, false, kThreeWays, leaping()},
        {"dribble", 24, false, kFiveWays, dribbling()},
        {"fall", 11, false, kThreeWays, falling()},
        {"stand", 9, false, kThreeWays, {{0, kLying}, {0.3f, kSitting}, {0.65f, kCrouching}, {1, kStanding}}},
        {"shoot", 19, false, kThreeWays, shooting()},
        {"goal_idle", 11, false, kOneWay, {{0, kKeeperReady}, {1, kKeeperLow}}},
        {"goal_crab", 15, true, {{12}, {12, true}}, sideStepping()},
        {"goal_jump", 15, false, kAwayAndTowards, diving()},
        {"goal_stand", 11, false, kAwayAndTowards, keeperRising()},
        {"celebration_run", 23, true, kOneWay, celebrating()},
        {"defeat", 10, true, kThreeWays, despairing()},
    };
}

} // namespace world
