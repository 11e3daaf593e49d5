#pragma once

#include "game/controller/match/MatchRun.h"

namespace fc::game {

/// Plays a match by the rules, one fixed step at a time. The same squads, tactics, duration and seed give the same
/// match on every machine, unless a side is steered (docs/match-engine.md). Runners share nothing with each other.
class CMatchRunner {
public:
    /// Simulated seconds.
    static constexpr double stepDuration = 0.015;

    /// The match must be initialised, and outlive the runner. To play it again, initialise it and take a new runner.
    explicit CMatchRunner(Match& match) : run_(match) {}

    void step();
    /// Steps until the match is over or has reached that time. The stored result is left alone.
    void runTo(double time = infinity);

    int drawCount() const { return run_.rng.drawCount(); }

private:
    bool isNear(double time) const;
    void breakTie();
    void movePlayersOffTheBall();
    void playHeldBall(MatchPlayer& holder);
    void decide(MatchPlayer& holder, const MatchPlayer* defender);
    bool isPressed(const MatchPlayer& holder, const MatchPlayer* defender);
    void playFreeBall();
    void onBallTaken(MatchPlayer& receiver);

    MatchRun run_;
};

} // namespace fc::game
