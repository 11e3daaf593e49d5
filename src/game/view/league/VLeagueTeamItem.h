#pragma once

#include "game/view/ranking/VRankingTeamItem.h"

namespace fc::game {

struct LeagueTeam;

/// A line of a league's table, or of a cup group's.
class VLeagueTeamItem : public VListItem<std::shared_ptr<LeagueTeam>, VRankingTeamItem> {
public:
    /// `headingFn` gives the header another title for the name column.
    explicit VLeagueTeamItem(CMain& cmain, Callback<std::string()> headingFn = {});

    void setData(const Item& line) override;

private:
    void showHeader();
    void showLine(const LeagueTeam& line);

    Callback<std::string()> headingFn_;
    std::vector<std::shared_ptr<ui::Text>> cells_;
};

} // namespace fc::game
