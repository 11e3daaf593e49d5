#pragma once

#include "game/view/utils/VDialog.h"

namespace fc::game {

class League;
class Team;
class VReward;

/// The rank in which a team has ended its season, and what that earns. The league's controller credits it.
class VLeagueRewardDialog : public VDialog {
public:
    struct Setup {
        const League& league;
        const Team& team;
    };

    VLeagueRewardDialog() { classNames.emplace_back("league.rewards"); }

    void init() override;
    void setup(const Setup& setup);
    void resize(double width, double height) override;

private:
    std::shared_ptr<ui::Image> inset_;
    std::shared_ptr<ui::Image> picture_;
    std::shared_ptr<ui::Text> description_;
    std::shared_ptr<VReward> reward_;
};

} // namespace fc::game
