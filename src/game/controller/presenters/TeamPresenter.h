#pragma once

#include <memory>
#include <vector>

namespace fc::game {

class League;
struct Player;

/// What a player has gained in a match. It has been added to him already.
struct PlayerUpgrade {
    std::shared_ptr<Player> player;
    int attack = 0;
    int defense = 0;
};

/// What a team's controller asks of the team's pages. This one shows nothing.
class TeamPresenter {
public:
    virtual ~TeamPresenter() = default;

    virtual void onTeamUpdate() {}
    virtual void onLeagueUpdate() {}
    virtual void onTournamentUpdate() {}
    /// The season is over.
    virtual void showLeagueReward(const std::shared_ptr<League>& /*league*/) {}
    virtual void onPlayerUpgrade(const std::vector<PlayerUpgrade>& /*upgrades*/) {}

    /// Called by the team's controller, which owns the presenter.
    virtual void dispose() {}
};

} // namespace fc::game
