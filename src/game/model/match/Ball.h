#pragma once

#include "game/model/match/Ballistics.h"
#include "game/model/match/MatchElement.h"

namespace fc::game {

class MatchPlayer;

/// The ball is either carried just ahead of its holder, or flies and bounces along one line until somebody takes it.
/// A copy serves to try a pass out.
class Ball : public MatchElement {
public:
    /// The holder.
    MatchPlayer* player = nullptr;
    /// The holder before the last pass or kick.
    MatchPlayer* lastPlayer = nullptr;
    /// With the pitch's own gravity from the start, like every launch of the ball.
    Ballistics trajectory{notANumber, Ballistics::OPTIMAL_ANGLE, 0, Ballistics::DEFAULT_GRAVITY};
    int bounces = 0;
    /// Seconds since the last pass or bounce.
    double time = 0;
    /// The kicker's attack rating; 0 for a pass.
    double attack = 0;
    /// The share of that rating which reaches the target: less for a slow or a long kick.
    double power = 0;

    /// The holder, or else the last one.
    MatchPlayer* possessor() const { return player ? player : lastPlayer; }
    double strength() const { return roundHalfUp(attack * power); }

    void enterFrame(double elapsed);

    /// The holder launches the ball; without one nothing happens.
    void pass(double speed, Point to, double height = 0);
    /// Aims to be at that height above the point, and lands wherever that takes it. Leaves the holder alone.
    void launch(double speed, Point to, double height = 0);
    /// The time that such a pass would take to land.
    double duration(double speed, Point to, double height = 0) const;

    /// Where the ball will be in that many seconds, ignoring bounces.
    Point predict(double seconds) const;
    double predictHeight(double seconds) const;

private:
    double elevation(double speed, Point to, double height) const;
    Ballistics aim(double speed, Point to, double height) const;
    void fly(const Ballistics& flight);
    void bounce(double elapsed);
    Point pointOfFlight(double seconds) const;

    Point direction_{1, 0};
};

} // namespace fc::game
