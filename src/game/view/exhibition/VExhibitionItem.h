#pragma once

#include "game/view/utils/VListItem.h"

namespace fc::ui {
class Button;
class Text;
} // namespace fc::ui

namespace fc::game {

class Team;
class VFlag;
class VRank;
class VReward;

/// A rung of the ladder: a club, its guild, its income and, when it stands above the player's, a challenge button.
class VExhibitionItem : public VListItem<std::shared_ptr<Team>> {
public:
    /// `challengerFn` gives the player's team.
    VExhibitionItem(CMain& cmain, Callback<const Team*()> challengerFn);

    void setData(const Item& team) override;
    void setW(double w) override;

    /// Whether a tap at that place along the row is meant for the challenge button.
    bool challengesAt(double x) const;

private:
    void showRank(int rank);

    Callback<const Team*()> challengerFn_;
    std::shared_ptr<VRank> medal_;
    std::shared_ptr<ui::Text> rankLabel_;
    std::shared_ptr<VFlag> flag_;
    std::shared_ptr<ui::Text> teamName_;
    std::shared_ptr<ui::Image> details_;
    std::shared_ptr<ui::Text> guildName_;
    std::shared_ptr<VReward> reward_;
    std::shared_ptr<ui::Button> challengeButton_;
};

} // namespace fc::game
