/*
 * Shows the ranked clubs in an infinite list and passes a clicked club to the callback given at
 * setup.
 */
#include "game/view/ranking/VRankingList.h"

#include "foundation/utils/Patch.h"
#include "game/view/ranking/VRankingItem.h"

namespace fc::game {

VRankingList::VRankingList(CMain& cmain)
    : InfiniteList([&cmain] { return std::make_shared<VRankingItem>(cmain); }, VTeamItem::rowHeight, 14)
{
    name = "rankingList";
    paddingT = paddingB = 20;
    // teamFn_ is read at the click, so the subscription made here also serves callbacks that
    // arrive later.
    signalClick.add(this, [this] {
        if (const auto team = selectedItem())
            teamFn_(*team);
    });
}

void VRankingList::setup(const Setup& setup)
{
    patch(teamFn_, setup.teamFn);
    setItems(setup.teams);
    scrollTo(0, paddingT);
}

} // namespace fc::game
