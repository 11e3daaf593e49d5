/*
 * Shows a group as a ranked table with a heading, leaving scrolling to whatever contains it.
 * setData numbers the teams in the order they come and puts a header before them, and a click on a
 * team's row goes to teamFn.
 */
#include "game/view/cup/VTournamentPool.h"

#include "game/controller/GXLang.h"
#include "game/model/league/League.h"
#include "game/view/league/VLeagueTeamItem.h"
#include "game/view/theme/Theme.h"

namespace fc::game {

VTournamentPool::VTournamentPool(CMain& cmain, VTeamName::ClickFn teamFn) : VItem(cmain)
{
    const Callback<std::string()> headingFn{this, [this] { return heading(); }};
    teams_ = addChild(theme().createInfiniteList<VLeagueTeamItem>(80, 14, headingFn));
    teams_->scrollingY = teams_->scrollbarsShow = false;
    teams_->setH(panelHeight);
    teams_->signalClick.add(this, [this, teamFn = std::move(teamFn)] {
        // Rows without a line or a team ignore the click.
        if (const auto line = teams_->selectedItem().value_or(nullptr); line && line->team)
            teamFn(line->team);
    });
}

void VTournamentPool::setData(const Item& group)
{
    int rank = 0;
    for (const auto& line : group->teams)
        line->rank = ++rank;
    teams_->setItems(insertHeader(group->teams));
}

std::string VTournamentPool::heading() const
{
    // Index 0 gives "A" and index 2 gives "C".
    return lang().t("cup.group", Record{{"letter", std::string(1, static_cast<char>('A' + itemIndex))}});
}

void VTournamentPool::setW(double w)
{
    VItem::setW(w);
    teams_->setW(w);
}

} // namespace fc::game
