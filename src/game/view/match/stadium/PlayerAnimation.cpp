/*
 * Holds the table of drawn movements, picks one for a player's state, and turns a facing into a
 * drawn side. The picked entry is a constant that lives as long as the program, so a caller may
 * keep the reference. Its number of angles then selects the sector table in orientation.
 */
#include "game/view/match/stadium/PlayerAnimation.h"

#include "game/model/match/MatchPlayer.h"
#include "platform/runtime/Numbers.h"

#include <array>
#include <numbers>

namespace fc::game {
namespace {

using enum PlayerAnimation::Play;

// The numbers are the last frame, counted from 0, and the speed. A yoyo ending at frame 9 takes 18
// steps, one second at 18 fps, and step 10 shows frame 8 again.
constexpr PlayerAnimation idle{"idle", 9, 18, yoyo};
constexpr PlayerAnimation run{"run", 23, 36, loop, 5};
constexpr PlayerAnimation sprint{"sprint", 19, 30, loop, 5};
constexpr PlayerAnimation tackle{"tackle", 11, 11};
constexpr PlayerAnimation jumpTackle{"jump_tackle", 13, 18};
constexpr PlayerAnimation dribble{"dribble", 23, 30, once, 5};
constexpr PlayerAnimation fall{"fall", 10, 20};
constexpr PlayerAnimation stand{"stand", 8, 8};
constexpr PlayerAnimation shoot{"shoot", 18, 30};
// isKeepers looks for the prefix "goal", so these names must keep it.
constexpr PlayerAnimation goalIdle{"goal_idle", 10, 12, yoyo, 1};
constexpr PlayerAnimation goalCrab{"goal_crab", 14, 12, loop, 2};
constexpr PlayerAnimation goalJump{"goal_jump", 14, 24, once, 2};
constexpr PlayerAnimation goalStand{"goal_stand", 10, 10, once, 2};
constexpr PlayerAnimation celebration{"celebration_run", 22, 28, loop, 1};
constexpr PlayerAnimation defeat{"defeat", 9, 12, loop};

/// The sectors divide a full turn. `lead` is how much of the first lies before the angle 0.
template <std::size_t count>
int sectorOf(const std::array<int, count>& positions, double angle, double lead)
{
    const double turns = std::isfinite(angle) ? angle / (2 * std::numbers::pi) : 0;
    // A tiny negative angle becomes a whole turn, so the index wraps.
    return positions[static_cast<std::size_t>((turns - std::floor(turns)) * count + lead) % count];
}

} // namespace

const PlayerAnimation& PlayerAnimation::of(const MatchPlayer& player)
{
    const bool keeper = player.isGoal();
    switch (player.state) {
    case State::idle: return keeper ? goalIdle : idle;
    case State::run:
        // A keeper never sprints: up to 0.5 he gets goalCrab, and above that the field players'
        // run.
        if (keeper)
            return player.moveSpeed <= 0.5 ? goalCrab : run;
        return player.moveSpeed >= 1 ? sprint : run;
    case State::jump: return keeper ? goalJump : jumpTackle;
    case State::stand: return keeper ? goalStand : stand;
    case State::fall: return fall;
    case State::tackle: return tackle;
    case State::dribble: return dribble;
    case State::shoot: return shoot;
    case State::celebration: return celebration;
    case State::sad: return defeat;
    }
    return idle;
}

int PlayerAnimation::orientation(double angle) const
{
    switch (angles) {
    case 1: return sectorOf(std::array{1, -1, -1, 1}, angle, 0);
    case 2: return sectorOf(std::array{2, -2, -1, 1}, angle, 0);
    // The lead of 0.5 centres the first of six 60-degree sectors on 0. An angle of pi gives 0.5 *
    // 6 + 0.5 = 3.5, so index 3, which is -1.
    case 3: return sectorOf(std::array{1, 3, -3, -1, -2, 2}, angle, 0.5);
    default: return sectorOf(std::array{1, 3, 4, -4, -3, -1, -2, -5, 5, 2}, angle, 0.5);
    }
}

} // namespace fc::game
