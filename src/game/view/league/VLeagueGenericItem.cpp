/*
 * Lets one list row show three kinds of entry: setData() picks the inner row by the variant's
 * type, and carry() creates, fills and swaps it in.
 */
#include "game/view/league/VLeagueGenericItem.h"

namespace fc::game {

template <class Row>
void VLeagueGenericItem::carry(std::shared_ptr<Row>& row, const typename Row::Item& item)
{
    if (!row)
        row = std::make_shared<Row>(cmain);
    row->setData(item);
    // An entry of the same kind as the last one only needs the new data.
    if (carried_ == row)
        return;
    removeChildren();
    // setW() reaches only the carried row, so one that was set aside may have an outdated width.
    row->resize(w(), VTeamItem::rowHeight);
    carried_ = addChild(row);
}

void VLeagueGenericItem::setData(const LeagueEntry& entry)
{
    if (const auto* line = std::get_if<VLeagueTeamItem::Item>(&entry))
        carry(teamRow_, *line);
    else if (const auto* match = std::get_if<VMatchItem::Item>(&entry))
        carry(matchRow_, *match);
    else
        carry(rewardRow_, std::get<LeagueRank>(entry));
}

void VLeagueGenericItem::setW(double w)
{
    VItem::setW(w);
    if (carried_)
        carried_->setW(w);
}

} // namespace fc::game
