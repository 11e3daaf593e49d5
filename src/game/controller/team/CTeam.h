#pragma once

#include "game/controller/Controller.h"
#include "game/model/team/ClubRecord.h"

#include <memory>
#include <vector>

namespace fc::game {

class CAuctions;
class CCity;
class CHCup;
class CInfirmary;
class CLeague;
class CMatches;
class CStrategy;
class CTeamServer;
class CTraining;
struct Player;
class Team;
class TeamPresenter;

/// Runs one of the player's two teams. An action changes the squad at once and tells the server afterwards.
class CTeam : public Controller {
public:
    using PlayerPtr = std::shared_ptr<Player>;

    /// Without a city it only catches up on past fixtures, as the loading needs: it plans nothing and ends no season.
    CTeam(CMain& cmain, CCity* ccity);
    ~CTeam() override;

    std::shared_ptr<Team> team;
    CCity* const ccity;
    const std::unique_ptr<CAuctions> cauctions;
    const std::unique_ptr<CHCup> chcup;
    const std::unique_ptr<CInfirmary> cinfirmary;
    const std::unique_ptr<CLeague> cleague;
    const std::unique_ptr<CMatches> cmatches;
    const std::unique_ptr<CStrategy> cstrategy;
    const std::unique_ptr<CTraining> ctraining;
    std::unique_ptr<CTeamServer> cserver;
    /// Handed in by whoever makes the controller, before init().
    std::shared_ptr<TeamPresenter> vcteam;

    void init(std::shared_ptr<Team> playersTeam);
    void dispose() override;

    Promise<> swap(const PlayerPtr& first, const PlayerPtr& second);
    /// For the first team, with a player of the junior team. He has no id until the server has answered.
    Promise<> recruitJunior(PlayerPtr player);
    Promise<> sell(PlayerPtr player);
    /// For the junior team, which gets another junior in his place.
    Promise<> dismiss(PlayerPtr player);
    /// The newest first.
    Promise<std::vector<ClubRecord>> getRecords();

    /// Sends the trainings and heals that wait in either team, as is due before a player leaves one.
    void sendPendingBatches();

private:
    bool holds(const PlayerPtr& player) const;
    void addReplacement(const Value& reply);
};

} // namespace fc::game
