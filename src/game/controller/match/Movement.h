#pragma once

#include "game/controller/match/MatchRun.h"

/// Where the players run. None of these moves is forced.
namespace fc::game::movement {

/// The outfield opponent who confronts the player; null when there is none.
MatchPlayer* getNextDefender(const MatchPlayer& player, const MatchPlayer* except = nullptr);

/// Whether the players of one side stand offside, with what they share worked out once. It holds while the ball and
/// the last defender stay where they are. Level with the ball or with the halfway line can be offside; level with the
/// last defender is not, and nobody is while the opponents hold the ball or touched it last.
class OffsideTest {
public:
    OffsideTest(const MatchTeam& side, const Ball& ball)
        : side_(side),
          possible_(side.opponent().lastDefender && (!ball.possessor() || ball.possessor()->team == &side)),
          defenderX_(possible_ ? side.opponent().lastDefender->x : 0),
          ballX_(ball.x)
    {}

    bool operator()(const MatchPlayer& player) const
    {
        return possible_ && side_.isAhead(player.x, defenderX_) && !side_.isAhead(ballX_, player.x) &&
               !side_.isAhead(pitch::center.x, player.x);
    }

private:
    const MatchTeam& side_;
    bool possible_;
    double defenderX_;
    double ballX_;
};

/// One player's OffsideTest.
inline bool isOffSide(const MatchPlayer& player, const Ball& ball)
{
    return OffsideTest(*player.team, ball)(player);
}

/// The player must be offside.
void leaveOffSide(MatchPlayer& player, const Ball& ball);
/// Drifts towards the place in the formation, which follows the play.
void autoMove(MatchRun& run, MatchPlayer& player);
void runAfterBall(MatchRun& run, MatchPlayer& player);
/// Steps away from the nearest opponent.
void unmark(MatchPlayer& player, double distance = 5);
void runToGoal(MatchPlayer& player);
/// Cuts off the holder's way to the goal.
void press(MatchPlayer& defender, const MatchPlayer& holder);

} // namespace fc::game::movement
