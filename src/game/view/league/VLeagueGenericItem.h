#pragma once

#include "game/view/league/VLeagueRewardItem.h"
#include "game/view/league/VLeagueTeamItem.h"
#include "game/view/league/VMatchItem.h"

namespace fc::game {

/// A line of the table (null for its header), a fixture, or a rank with its rewards.
using LeagueEntry = std::variant<std::shared_ptr<LeagueTeam>, std::shared_ptr<Match>, LeagueRank>;

/// The one row class of the league page's list. It carries the row that its entry needs; since that row does not know
/// its place in the list, it is always dark.
class VLeagueGenericItem : public VItem<LeagueEntry> {
public:
    using VItem::VItem;

    void setData(const LeagueEntry& entry) override;
    void setW(double w) override;

private:
    template <class Row>
    void carry(std::shared_ptr<Row>& row, const typename Row::Item& item);

    /// Each is made when it is first needed.
    std::shared_ptr<VLeagueTeamItem> teamRow_;
    std::shared_ptr<VMatchItem> matchRow_;
    std::shared_ptr<VLeagueRewardItem> rewardRow_;
    std::shared_ptr<VRow> carried_;
};

} // namespace fc::game
