#pragma once

#include "game/controller/team/CTeamController.h"
#include "game/model/team/Player.h"
#include "minigames/server/RequestOptions.h"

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
    using TeamPtr = std::shared_ptr<Team>;

    explicit CTeamServer(CTeam& cteam);
    ~CTeamServer() override;

    const std::unique_ptr<CAuctionsServer> auctions;
    const std::unique_ptr<CLeagueServer> league;

    /// Another verb than POST stands before the path: "GET/teams".
    virtual Promise<Value> post(const std::string& uri, const Record& params = {}, Options options = {});

    /// Gives null for a team that the server does not know.
    Promise<TeamPtr> get(const std::string& teamId);
    Promise<std::map<std::string, TeamPtr>> get(const std::vector<std::string>& teamIds);
    Promise<std::vector<TeamPtr>> ranking();

    Promise<> train(const std::vector<Training>& trainings);
    Promise<> heal(const std::vector<std::shared_ptr<Player>>& players);
    Promise<> swap(const Player& first, const Player& second);
    Promise<> saveStrategy(const Strategy& strategy);
    Promise<Value> recruitJunior(const Player& player);
    Promise<> sell(const Player& player);
    /// Only juniors can be dismissed.
    virtual Promise<Value> dismiss(const Player& player);
    Promise<Value> getChallenges();
    Promise<Value> saveChallenge(const Match& match);

    void dispose() override;
};

/// Marks every request as the junior team's, so that the same paths serve both teams.
class CJuniorTeamServer : public CTeamServer {
public:
    using CTeamServer::CTeamServer;

    Promise<Value> post(const std::string& uri, const Record& params = {}, Options options = {}) override;
    Promise<Value> dismiss(const Player& player) override;
};

} // namespace fc::game
