#pragma once

#include "game/controller/team/CTeamController.h"

#include <map>
#include <set>

namespace fc::game {

class Match;

/// What the league and the cup have in common. Their fixtures are played on the device from the server's seeds, each
/// once: at its time or, when that has passed, as soon as possible. Only the scores go back.
class CCompetition : public CTeamController {
public:
    using MatchPtr = std::shared_ptr<Match>;
    using Matches = std::vector<MatchPtr>;

    using CTeamController::CTeamController;

    /// Plays one fixture off the screen. Fulfils once the server has its score.
    Promise<MatchPtr> simulate(const MatchPtr& match);
    /// Refreshes the page, and puts a badge on its button.
    virtual void updateView() = 0;
    /// Sends the scores that wait in the batch now, for a request that needs the server to know them.
    void sendBatch();

    void dispose() override;

protected:
    /// Plays the fixtures whose time has passed, one to a frame, and sends their scores together.
    Promise<> catchUp(const Matches& fixtures);
    /// Replaces the plans with these fixtures' own.
    void schedule(const Matches& fixtures);
    bool isWaiting(const Match& match) const;
    bool isBusy() const { return !underWay_.empty(); }

    virtual bool requiresUpdate() const = 0;
    /// Fetches the other teams' squads and tactics.
    virtual Promise<> fetchTeams() = 0;
    /// Builds the live state from the teams as they are now.
    virtual void initMatch(Match& match) = 0;
    /// Enters the result in its table until the server's comes.
    virtual void addPoints(const Match& match) = 0;
    virtual Promise<> saveMatches(const Matches& matches) = 0;
    virtual void onSimulated() {}

private:
    void plan(const MatchPtr& match);
    /// Plays these of the fixtures due one after another, those whose squad has gone since again, then sends them all.
    Promise<> bruteforce(const Matches& matches, const Matches& due);
    Promise<> simulateAndSave(const MatchPtr& match);
    /// Builds the fixture's live state from the squads as they are now, which the server must then keep for its replay.
    void kickOff(Match& match);
    /// Whether the squad has stayed as it was at the kick-off, for the server too.
    bool playedAsFixed(const Match& match) const;
    /// Its score has joined a batch, or will not come.
    void scoreSent(const Match& match);
    Promise<> refreshTeams();
    /// Joins the next batch of results.
    Promise<> saveMatch(const MatchPtr& match);

    /// The ids of the fixtures between their kick-off and the server's answer. Replies replace the fixtures' objects.
    std::set<std::string> underWay_;
    /// Those of the team whose squad is fixed and whose score has not yet joined a batch, with the lettings at their
    /// kick-off (CTeam::lettings).
    std::map<std::string, unsigned> fixed_;
    /// Owns the planned simulations, so that all can be dropped at once.
    Lifetime plans_;
    Promise<> refreshing_;
    Matches batch_;
    Deferred<> batchSaved_;
    PlannedSend sending_;
};

/// The parameters of a request that saves results: `matchs`, and the `sides` that the club played them with.
Record resultsFields(const CCompetition::Matches& matches);

} // namespace fc::game
