#pragma once

#include "game/controller/match/Timeouts.h"
#include "game/model/match/Match.h"
#include "game/model/match/MathPseudoRandom.h"

namespace fc::game {

/// The state that the rules share during one run of a match.
///
/// The order of draws decides the result, and C++ leaves the order of operands and arguments open: no expression may
/// hold two draws.
class MatchRun {
public:
    explicit MatchRun(Match& match);
    MatchRun(const MatchRun&) = delete;
    MatchRun& operator=(const MatchRun&) = delete;

    Match& match;
    Ball& ball;
    MathPseudoRandom rng;
    Timeouts timeouts;
    /// Seconds until play resumes after a set piece.
    double pauseTime = 0;
    /// Who stood offside when a pass left, until somebody takes the ball.
    std::vector<const MatchPlayer*> offside;
    /// The player of a steered side who took the ball last, as long as nobody else has touched it since, and the match
    /// time at which he took it; a set piece starts afresh.
    const MatchPlayer* steeredHolder = nullptr;
    double steeredSince = 0;

    /// Strictly between 0 and 1: a value of the table as it stands, which scaling to that range would leave alone.
    double random() { return rng.pseudoRandom(); }
    double random(double min, double max) { return rng.pseudoRandomNumber(min, max); }

    /// Sends everybody to his kick-off position and cancels the delayed calls.
    void init();
    /// Stops everybody who is not in a forced move, and replaces any pause in progress.
    void pause(double seconds);

    void sound(SoundEvent sound);
    /// Without a player, the event counts for the side that has the ball.
    void event(Event::Type type, const MatchPlayer* player);
    void comment(Comment::Type type, const MatchPlayer* player = nullptr, const MatchPlayer* player2 = nullptr);
};

} // namespace fc::game
