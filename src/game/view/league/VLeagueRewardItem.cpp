/*
 * Turns a ranking row into a row of rewards by hiding its flag and name and adding columns of its
 * own. The constructor makes the columns; setData() asks the league what the rank earns and leaves
 * a text empty where there is nothing to gain.
 */
#include "game/view/league/VLeagueRewardItem.h"

#include "game/controller/GXLang.h"
#include "game/model/league/League.h"
#include "game/view/common/VFlag.h"
#include "game/view/common/VReward.h"
#include "game/view/theme/Theme.h"
#include "ui/text/IconLabel.h"

namespace fc::game {

namespace {

// Rise of the quality cap shown for each level gained: a promotion of 2 levels reads +2 and +20.
constexpr int qualityPerLevel = 10;

} // namespace

VLeagueRewardItem::VLeagueRewardItem(CMain& cmain) : VListItem(cmain)
{
    flag_->setVisible(false);
    name_->setVisible(false);

    columnsWidth = 250;
    cup_ = addTextColumn("cup", theme().textSettingsDefault);
    promotion_ = addTextColumn("promotion", theme().textSettingsDefault);
    quality_ = addTextColumn("quality", theme().textSettingsDefault);

    reward_ = add<VReward>(cmain);
    reward_->layout->horizontalAlign = ui::HAlign::right;
    columns.push_back(reward_);
}

void VLeagueRewardItem::setData(const LeagueRank& place)
{
    VListItem::setData(place);
    showRank(place.rank);

    const League& league = *place.league;
    const int levels = league.getPromotion(place.rank);
    // Zero and negative amounts give an empty text, so a plus never stands before them.
    const auto gain = [this](std::string_view key, int amount) {
        return amount > 0 ? lang().t(key) + " +" + lang().number(amount) : "";
    };
    // The limit itself counts: with a rankHCup of 4, ranks 1 to 4 show the cup.
    cup_->setText(place.rank <= league.rankHCup ? lang().t("cup.title") : "");
    promotion_->setText(gain("teams.attributes.level", levels));
    quality_->setText(gain("buildings.attributes.maxCarac", levels * qualityPerLevel));

    reward_->setup({.reward = league.getReward(place.rank).value_or(Reward())});
    reward_->fitLine(columnsWidth);
    reward_->setY(half(rowHeight - reward_->lineHeight()));
}

} // namespace fc::game
