/*
 * Shows the ranking list as a whole page, with 50 more padding at each side than the page's own.
 */
#include "game/view/ranking/VRankingPage.h"

#include "game/controller/CAssets.h"

namespace fc::game {

VRankingPage::VRankingPage(CMain& cmain) : VPage(cmain)
{
    constexpr int sideInset = 50;
    name = "rankingPage";
    spacing.paddingL += sideInset;
    spacing.paddingR += sideInset;
    addBackground(assets().page("background"));
    list_ = addContent(std::make_shared<VRankingList>(cmain));
}

} // namespace fc::game
