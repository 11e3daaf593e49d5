/*
 * Adds a rank badge to a club's row and shifts the background and the flag to suit it.
 */
#include "game/view/ranking/VRankingTeamItem.h"

#include "game/view/common/VFlag.h"
#include "game/view/common/VRank.h"

namespace fc::game {

VRankingTeamItem::VRankingTeamItem(CMain& cmain) : VTeamItem(cmain)
{
    badge_ = add<VRank>(cmain);
    badge_->name = "rank";
    badge_->setY(half(rowHeight - badge_->h()));
    // The background starts under the middle of the badge, so half of the badge stands out to the
    // left.
    background->setX(half(badge_->w()));
    flag_->setX(ui::Spacing::right(*badge_, spacing.gap));
}

void VRankingTeamItem::showRank(std::optional<int> rank)
{
    badge_->setVisible(rank.has_value());
    if (rank)
        badge_->setRank(*rank);
}

void VRankingTeamItem::setW(double w)
{
    VTeamItem::setW(w);
    // Takes off the shift, so that the background still ends at the row's right edge.
    background->setWidth(w - background->x());
}

} // namespace fc::game
