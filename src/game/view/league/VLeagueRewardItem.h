#pragma once

#include "game/view/ranking/VRankingTeamItem.h"

namespace fc::game {

class League;
class VReward;

/// A final rank in a league.
struct LeagueRank {
    int rank = 0;
    std::shared_ptr<League> league;
};

/// What a final rank earns: a place in the cup, levels, a higher quality cap and currencies.
class VLeagueRewardItem : public VListItem<LeagueRank, VRankingTeamItem> {
public:
    explicit VLeagueRewardItem(CMain& cmain);

    void setData(const LeagueRank& place) override;

private:
    std::shared_ptr<ui::Text> cup_;
    std::shared_ptr<ui::Text> promotion_;
    std::shared_ptr<ui::Text> quality_;
    std::shared_ptr<VReward> reward_;
};

} // namespace fc::game
