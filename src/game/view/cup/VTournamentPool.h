#pragma once

#include "game/view/team/VTeamName.h"
#include "game/view/utils/VItem.h"
#include "ui/lists/InfiniteList.h"

namespace fc::game {

class League;
struct LeagueTeam;

/// The table of one of the cup's groups. Its letter is its place in the list.
class VTournamentPool : public VItem<std::shared_ptr<League>> {
public:
    /// A header and four teams.
    static constexpr double panelHeight = 456;

    VTournamentPool(CMain& cmain, VTeamName::ClickFn teamFn);

    void setData(const Item& group) override;
    void setW(double w) override;

private:
    std::string heading() const;

    std::shared_ptr<ui::InfiniteList<std::shared_ptr<LeagueTeam>>> teams_;
};

} // namespace fc::game
