#pragma once

#include "game/controller/competition/CCompetition.h"

#include <map>

namespace fc::game {

class Tournament;

/// Runs the team's cup. The server draws each stage, and sends it with the reply to the last results of the one before.
class CHCup : public CCompetition {
public:
    using CCompetition::CCompetition;

    /// Links the team's cup, catches up on its fixtures and plans the rest. It is due whenever a reply has replaced
    /// them.
    void init();
    /// Fulfils when the catching up that init() began is over, with every stage that it has brought.
    Promise<> caughtUp();

    Promise<std::shared_ptr<Tournament>> get();
    /// The caller credits the reward first.
    Promise<> quit();
    /// Takes the cup that the end of a season brings, in place of the one that the server has left for the team.
    void enter(std::shared_ptr<Tournament> cup);
    Promise<> saveMatches(const Matches& matches) override;
    void updateView() override;

private:
    bool requiresUpdate() const override;
    Promise<> fetchTeams() override;
    void initMatch(Match& match) override;
    void addPoints(const Match& match) override;

    /// The team is in no cup any more, here as on the server.
    void forget();
    void linkTeams(const Tournament& cup);
    std::shared_ptr<Team> findTeam(const std::string& teamId) const;

    /// By id. A reply need not repeat the teams, and the identity map holds no bots.
    std::map<std::string, std::shared_ptr<Team>> entrants_;
    Promise<> catchingUp_;
};

} // namespace fc::game
