#pragma once

#include "game/controller/team/CTeamController.h"
#include "game/model/city/Reward.h"

#include <optional>

namespace fc::game {

class League;
class Match;

/// The league's requests, and what their replies change.
class CLeagueServer : public CTeamController {
public:
    using CTeamController::CTeamController;

    /// What the last result earned, for the result dialog to credit, and the count of club reads when the server's
    /// reply, which credited it there, arrived (CCurrencies::addCredited).
    std::optional<Reward> reward;
    unsigned rewardMark = 0;

    Promise<std::shared_ptr<League>> get();
    /// Gives the next season. It may also bring a cup and new limits for the team.
    Promise<std::shared_ptr<League>> end();
    /// `force` says that the player has paid for not waiting for an attempt.
    Promise<> startMatch(const Match& match, bool force = false);
    /// Both read their reply once `readAfter` has been fulfilled: a result sent from the match screen changes the club
    /// only after the screen has gone. A club read again meanwhile holds what the reply tells, and it is not taken.
    Promise<> lostMatch(const Match& match, Promise<> readAfter = resolved());
    /// The reply replaces the league's table and fixtures.
    Promise<> saveMatches(const std::vector<std::shared_ptr<Match>>& matches, Promise<> readAfter = resolved());
    /// A played fixture, ready to be played again by copies of both teams as they were. Refuses quietly with
    /// "notFound" when the server no longer has it.
    Promise<std::shared_ptr<Match>> getMatch(const std::string& matchId);

private:
    void readAttempts(const Value& json);
    void readLeague(const Value& json);
    void handleJuniorUpgrade(const Value& reply, unsigned mark);
    /// The count of club reads now, for a reply that credits a reward or tells of the club.
    unsigned creditMark() const;
    /// Adds what the players learnt, unless `counted`, and shows it.
    void upgradePlayers(const Value& players, bool counted);

    /// The server's name for the last start of a live match, which the loss of it names.
    Value attempt_;
};

} // namespace fc::game
