/*
 * Fills a ranking row with a club's rank, guild and score, or turns it into the header when the
 * item is null.
 */
#include "game/view/ranking/VRankingItem.h"

#include "foundation/records/MiniGameGuild.h"
#include "game/controller/GXLang.h"
#include "game/model/team/Team.h"
#include "game/view/theme/Theme.h"
#include "ui/text/Text.h"

namespace fc::game {

VRankingItem::VRankingItem(CMain& cmain) : VListItem(cmain)
{
    // addTextColumn() reads this width, so it has to be set before both calls.
    columnsWidth = 300;
    guild_ = addTextColumn("guild", theme().textSettingsSmall, ui::HAlign::left);
    score_ = addTextColumn("score", theme().textSettingsDefault, ui::HAlign::right);
}

void VRankingItem::setData(const Item& team)
{
    VListItem::setData(team);
    showTeam(team.get());
    // An index of 0 gives rank 1.
    showRank(team ? std::optional(itemIndex + 1) : std::nullopt);
    guild_->setText(team && team->guild ? team->guild->name : "");
    score_->setText(team ? lang().number(team->score) : "");
}

} // namespace fc::game
