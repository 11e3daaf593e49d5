#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fc::game {

class League;
struct Player;

/// What a player has gained in a match. It has been added to him already.
struct PlayerUpgrade {
    struct Gain {
        std::string attribute;
        int quantity = 0;
    };

    std::shared_ptr<Player> player;
    /// Every rating that grew, in the order of the reply.
    std::vector<Gain> gains;
};

/// What a team's controller asks of the team's pages.
class TeamPresenter {
public:
    virtual ~TeamPresenter() = default;

    virtual void onTeamUpdate() = 0;
    virtual void onLeagueUpdate() = 0;
    virtual void onTournamentUpdate() = 0;
    /// The season is over.
    virtual void showLeagueReward(const std::shared_ptr<League>& league) = 0;
    virtual void onPlayerUpgrade(const std::vector<PlayerUpgrade>& upgrades) = 0;

    /// Called by the team's controller, which owns the presenter.
    virtual void dispose() = 0;
};

} // namespace fc::game
