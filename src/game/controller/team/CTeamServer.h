#pragma once

#include "game/controller/team/CTeamController.h"
#include "game/model/team/Player.h"
#include "minigames/server/RequestOptions.h"

#include <functional>

#include <map>
#include <optional>

namespace fc::game {

class CAuctionsServer;
class CLeagueServer;
class Match;
struct Strategy;

struct Training {
    std::shared_ptr<Player> player;
    Player::Attribute attribute;
};

/// The door through which everything about a team goes to the server.
class CTeamServer : public CTeamController {
public:
    using Options = std::optional<minigames::RequestOptions>;
    /// As the pipeline's: none drops the request.
    using LateParams = std::function<std::optional<Record>()>;
    using TeamPtr = std::shared_ptr<Team>;
    using PlayerPtr = std::shared_ptr<Player>;

    explicit CTeamServer(CTeam& cteam);
    ~CTeamServer() override;

    const std::unique_ptr<CAuctionsServer> auctions;
    const std::unique_ptr<CLeagueServer> league;

    /// Another verb than POST stands before the path: "GET/teams". Fields that are `late` are read when the
    /// request's turn comes.
    virtual Promise<Value> post(const std::string& uri, const Record& params = {}, Options options = {},
                                LateParams late = {});
    /// A change of a squad, or a read of one or of a competition's teams, which keeps its order with the scores of the
    /// fixtures played with the squads (CTeam::sendChange).
    Promise<Value> postChange(const std::string& uri, const Record& params = {}, Options options = {},
                              LateParams late = {});
    /// A change that names players by their ids: read at once when all of them have one, else when its turn comes,
    /// since the one who has just been recruited gets his in the reply to a request before it.
    Promise<Value> postAbout(const std::string& uri, std::vector<PlayerPtr> players, std::function<Record()> fields,
                             Options options = {});

    /// Gives null for a team that the server does not know.
    Promise<TeamPtr> get(const std::string& teamId);
    Promise<std::map<std::string, TeamPtr>> get(const std::vector<std::string>& teamIds);
    Promise<std::vector<TeamPtr>> ranking();

    Promise<> train(const std::vector<Training>& trainings);
    Promise<> heal(const std::vector<PlayerPtr>& players);
    Promise<> swap(const PlayerPtr& first, const PlayerPtr& second);
    /// Sends what has changed of the strategy of that name.
    Promise<> saveStrategy(const std::string& name, const Record& changes);
    /// Sends the id that the junior has now.
    Promise<Value> recruitJunior(const Player& player);
    Promise<> sell(const PlayerPtr& player);
    /// Only juniors can be dismissed.
    virtual Promise<Value> dismiss(const PlayerPtr& player);
    Promise<Value> getChallenges();
    Promise<Value> saveChallenge(const Match& match);

    void dispose() override;

private:
    void takeRefusedPart(const Value& reply);
};

/// Marks every request as the junior team's, so that the same paths serve both teams.
class CJuniorTeamServer : public CTeamServer {
public:
    using CTeamServer::CTeamServer;

    Promise<Value> post(const std::string& uri, const Record& params = {}, Options options = {},
                        LateParams late = {}) override;
    Promise<Value> dismiss(const PlayerPtr& player) override;
};

} // namespace fc::game
