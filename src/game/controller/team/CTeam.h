#pragma once

#include "game/controller/Controller.h"
#include "game/model/team/ClubRecord.h"

#include <functional>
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

    /// The object that the team holds now for this player, or null once he has left it. A club read again brings the
    /// squad anew, while a question on the screen, a purchase or a drag still holds the object that was tapped.
    PlayerPtr held(const PlayerPtr& player) const;

    /// Sends the trainings, heals and tactics that wait in either team of the club, as is due before a player leaves
    /// one or the squads are read again.
    void sendPendingBatches();
    /// Sends what waits in this team alone.
    void sendBatches();

    /// Sends a change of either squad. The server keeps a team for the replay of a fixture as the team is when the
    /// fixture's score comes, so while a fixture of the first team is played off the screen the change waits for its
    /// score, and a score that waits in a batch goes first.
    void sendChange(std::function<void()> send);
    /// Whether a change sent now would wait.
    bool changesWait();
    /// Whether something waits for the score of a fixture in play before it is sent.
    bool holdsSends();
    /// From the kick-off of a fixture of this team played off the screen, whose squad is then fixed, until its score
    /// is on its way or the fixture has failed. What waits to be sent goes before the kick-off.
    void holdChanges();
    void releaseChanges();
    /// How often the changes have gone before the scores of the fixtures in play, as the game went away: a fixture
    /// kicked off before is then no longer played with the squad that the server keeps.
    unsigned lettings();

private:
    /// The team that keeps the changes of both squads in order.
    CTeam& first();
    /// The scores of the fixtures played off the screen that wait in a batch.
    void sendResults();
    /// Sends the changes that wait, without waiting for the scores of the fixtures in play.
    void letGo();
    void releaseHeld();
    void addReplacement(const Value& reply);

    /// The fixtures between their kick-off and their score's send.
    int playing_ = 0;
    unsigned lettings_ = 0;
    std::vector<std::function<void()>> held_;
};

} // namespace fc::game
