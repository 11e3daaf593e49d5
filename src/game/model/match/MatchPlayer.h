#pragma once

#include "game/data/DataStrategy.h"
#include "game/model/match/MatchElement.h"

#include <memory>
#include <optional>
#include <vector>

namespace fc::game {

class MatchTeam;
struct Player;

/// What a player is doing. The match screen picks his animation from it.
enum class State : unsigned char { idle, run, jump, dribble, tackle, fall, stand, shoot, celebration, sad };

/// One footballer on the pitch. He moves in straight lines, at a factor of his base speed.
class MatchPlayer : public MatchElement {
public:
    static constexpr double speed = DataStrategy::speedFactor;

    struct Move {
        double factor = DataStrategy::speedDefault;
        /// Without one he runs, or is idle when there is nowhere to go.
        std::optional<State> state;
        /// Cuts the move short, or stretches it past its target, to last this many seconds.
        double time = notANumber;
        /// Until a forced move and its follow-ups end, only another forced move is obeyed.
        bool force = false;
    };

    MatchPlayer(MatchTeam& team, std::shared_ptr<Player> player);

    /// Seconds left in the current move.
    double time = 0;
    double moveSpeed = DataStrategy::speedDefault;
    State state = State::idle;
    bool forceMove = false;
    /// For the screen: show his ratings, and mark him as the one that the user steers.
    bool showValue = false;
    bool showCircle = false;
    /// His slot in the formation.
    int position = 0;
    MatchTeam* team;

    /// The ratings wear down in duels, faster with each one in a row, until the rules restore them.
    double attack;
    double defense;
    double attackMax;
    double defenseMax;
    int attDefCount = 0;

    Point kickoffPosition;
    Point playPosition;
    std::shared_ptr<Player> player;

    /// He is the keeper.
    bool isGoal() const { return position == 0; }

    /// Puts him at rest on his kick-off position.
    void init();
    void enterFrame(double elapsed);

    MatchPlayer& move(Point to, const Move& how);
    /// Queues a follow-up of the current move: on the spot without a target, in the same state without one.
    MatchPlayer& then(std::optional<State> nextState, double duration, Point to = {notANumber, notANumber});
    void dropFollowUps() { nextActions_.clear(); }
    MatchPlayer& stop() { return move(point(), {}); }
    MatchPlayer& fall();
    /// Holds him to his line, past his target if need be.
    MatchPlayer& keepRunning(double duration);

    /// Where he will be in that many seconds if he does not stop at his target.
    Point predict(double seconds) const;
    static double getDistanceInTime(double seconds, double factor = 1) { return seconds * factor * speed; }
    double getTime(Point to, double factor = 1) const { return getDistance(to) / factor / speed; }
    double getSpeed(Point to, double seconds) const { return getDistance(to) / seconds / speed; }
    double getDistanceToGoal() const;

private:
    struct Action {
        std::optional<State> state;
        double time;
        Point target;
    };

    void startNextAction();

    std::vector<Action> nextActions_;
};

inline void MatchPlayer::enterFrame(double elapsed)
{
    // A player never leaves the ground, so his height and its last value stay as init() left them.
    lastX = x;
    lastY = y;
    if (time > elapsed) {
        x += (xf - x) * elapsed / time;
        y += (yf - y) * elapsed / time;
        time -= elapsed;
        return;
    }
    place(target());
    if (!nextActions_.empty())
        return startNextAction();
    time = 0;
    state = State::idle;
    forceMove = false;
}

inline MatchPlayer& MatchPlayer::move(Point to, const Move& how)
{
    if (forceMove && !how.force)
        return *this;
    forceMove = how.force;
    moveSpeed = how.factor;
    setTarget(to);
    time = getTime(to, how.factor);
    state = how.state.value_or(isSet(time) ? State::run : State::idle);
    if (isSet(how.time)) {
        setTarget(predict(how.time));
        time = how.time;
    }
    return *this;
}

inline Point MatchPlayer::predict(double seconds) const
{
    return isSet(time) ? Point{x + (xf - x) * seconds / time, y + (yf - y) * seconds / time} : point();
}

} // namespace fc::game
