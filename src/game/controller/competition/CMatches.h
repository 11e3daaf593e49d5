#pragma once

#include "game/controller/team/CTeamController.h"

namespace fc::game {

class Match;

/// The challenge ladder: its podium, and the teams around the player's.
struct Ladder {
    std::vector<std::shared_ptr<Team>> top3;
    std::vector<std::shared_ptr<Team>> opponents;
};

/// The matches outside the league and the cup: friendlies, replays and challenges.
class CMatches : public CTeamController {
public:
    using CTeamController::CTeamController;

    /// The earlier of the league's and the cup's, or null.
    std::shared_ptr<Match> getNextMatch() const;

    /// It counts for nothing.
    Promise<std::shared_ptr<Match>> playFriendly(std::shared_ptr<Team> opponent);
    /// Shows a simulated fixture again. Fulfils as soon as the match screen has been asked.
    Promise<> replay(const Match& match);

    Promise<Ladder> getChallenges();
    /// Gives the new ladder, also after a failure, which it shows.
    Promise<Ladder> playChallenge(std::shared_ptr<Team> opponent);

private:
    Ladder readLadder(const Value& reply);
};

} // namespace fc::game
