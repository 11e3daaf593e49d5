#pragma once

#include "game/model/match/AI.h"
#include "game/model/match/Input.h"
#include "game/model/match/MatchPlayer.h"
#include "game/model/match/Pitch.h"
#include "game/model/team/Strategy.h"

#include <span>

namespace fc::game {

class Match;
class Team;

/// One side of a match. The home side attacks towards growing x.
class MatchTeam {
public:
    /// Strict bounds on a distance. A negative `min` is no bound, and 0 leaves out whoever stands on the very point.
    struct Range {
        double min = -1;
        double max = infinity;

        bool containsSquare(double square) const
        {
            return square > min * std::abs(min) && square < max * std::abs(max);
        }
    };

    MatchTeam(Match& match, std::shared_ptr<Team> team, bool dom, bool blue);

    Match* match;
    /// Null for a missing team.
    std::shared_ptr<Team> team;
    bool dom;
    /// Which of the two kits it wears.
    bool blue;
    /// In roster order, so the keeper comes first. The match owns them.
    std::span<MatchPlayer> players;
    /// A copy, so that a change of tactics does not reach a match in progress.
    Strategy strategy;
    /// Present when the user steers this side.
    std::optional<Input> input;
    AI ai = AI::createDefault();
    /// The rearmost outfield player as of the last update.
    MatchPlayer* lastDefender = nullptr;

    /// Gives each player his slot of the formation, and lines them up for the kick-off.
    void init();
    void updateLastDefender();
    /// Raises every rating by that fraction.
    void applyBonus(double bonus);

    /// The side holds the ball, or touched it last.
    bool attack() const;
    MatchTeam& opponent() const { return *opponent_; }
    /// The sign of x in the direction of attack.
    double forward() const { return dom ? 1 : -1; }
    /// Whether the first x lies further in the direction of attack than the second.
    bool isAhead(double x, double otherX) const { return dom ? x > otherX : x < otherX; }
    Point attackedGoal() const { return {dom ? pitch::length : 0, pitch::center.y}; }
    double ownGoalLine() const { return dom ? 0 : pitch::length; }
    /// The last player stands in when the side is short. It must not be empty.
    MatchPlayer& playerAt(std::size_t index) const { return players[std::min(index, players.size() - 1)]; }
    MatchPlayer& keeper() const { return players.front(); }

    /// The first in list order wins a tie. Null when nobody qualifies.
    template <class Filter>
    MatchPlayer* getClosestPlayer(Point to, Range range, Filter accepts) const;
    MatchPlayer* getClosestPlayer(Point to, Range range) const
    {
        return getClosestPlayer(to, range, [](const MatchPlayer&) { return true; });
    }
    MatchPlayer* getClosestPlayer(Point to) const { return getClosestPlayer(to, Range{}); }
    std::vector<MatchPlayer*> getPlayersInRange(Point to, Range range) const;
    std::vector<MatchPlayer*> getPlayersSortedByDistance(Point to) const;

private:
    MatchTeam* opponent_ = nullptr;
};

/// A filter for the searches above.
inline constexpr auto isNotGoal = [](const MatchPlayer& player) { return !player.isGoal(); };

template <class Filter>
MatchPlayer* MatchTeam::getClosestPlayer(Point to, Range range, Filter accepts) const
{
    MatchPlayer* closest = nullptr;
    double least = infinity;
    for (MatchPlayer& player : players) {
        const double square = player.getDistanceSquare(to);
        if (square < least && range.containsSquare(square) && accepts(player)) {
            closest = &player;
            least = square;
        }
    }
    return closest;
}

} // namespace fc::game
