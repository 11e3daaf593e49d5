#pragma once

#include "game/controller/match/MatchRun.h"

/// Where the players run. None of these moves is forced.
namespace fc::game::movement {

/// The outfield opponent who confronts the player; null when there is none.
MatchPlayer* getNextDefender(const MatchPlayer& player, const MatchPlayer* except = nullptr);

/// Level with the ball or with the halfway line can be offside; level with the last defender is not.
inline bool isOffSide(const MatchPlayer& player, const Ball& ball)
{
    const MatchTeam& side = *player.team;
    const MatchPlayer* lastDefender = side.opponent().lastDefender;
    if (!lastDefender || !side.isAhead(player.x, lastDefender->x))
        return false;
    if (side.isAhead(ball.x, player.x) || side.isAhead(pitch::center.x, player.x))
        return false;
    return !ball.possessor() || ball.possessor()->team == &side;
}

/// isOffSide() for the players of one side, with what they share worked out once. It holds while the ball and the
/// last defender stay where they are.
class OffsideTest {
public:
    OffsideTest(const MatchTeam& side, const Ball& ball)
        : dom_(side.dom),
          possible_(side.opponent().lastDefender && (!ball.possessor() || ball.possessor()->team == &side)),
          defenderX_(possible_ ? side.opponent().lastDefender->x : 0),
          ballX_(ball.x)
    {}

    bool operator()(const MatchPlayer& player) const
    {
        return possible_ && isAhead(player.x, defenderX_) && !isAhead(ballX_, player.x) &&
               !isAhead(pitch::center.x, player.x);
    }

private:
    bool isAhead(double x, double otherX) const { return dom_ ? x > otherX : x < otherX; }

    bool dom_;
    bool possible_;
    double defenderX_;
    double ballX_;
};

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
