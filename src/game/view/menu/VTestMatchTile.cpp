/*
 * Shows a team's rank, hourly reward and remaining matches on the common tile, or the waiting time
 * when none are left. The lock reason has to be set before setup, because the badge depends on it,
 * while the countdown needs no such test as a lock hides the content.
 */
#include "game/view/menu/VTestMatchTile.h"

#include "game/controller/GXLang.h"
#include "game/model/Clock.h"
#include "game/model/team/Team.h"
#include "game/view/common/VNotification.h"
#include "game/view/common/VReward.h"
#include "game/view/theme/Theme.h"
#include "ui/text/Text.h"

namespace fc::game {

VTestMatchTile::VTestMatchTile(CMain& cmain) : VMenuTile(cmain, "orange", "exhibition", "matches.exhibition")
{
    rank_ = addLine(theme().textSettingsBigger);
    reward_ = content_->add<VReward>(cmain);
    reward_->setup({.formatter = {this, [this](double amount) { return lang().perHour(amount); }}});
}

void VTestMatchTile::setup(const Team& team)
{
    badge_->setValue(enabled() ? team.testMatchCount : 0);
    // A ranking of 0 or less means no place, and the line stays blank.
    rank_->setText(team.testMatchRanking > 0 ? "#" + lang().number(team.testMatchRanking) : "");
    // Without a reward, a default one replaces whatever was shown before.
    reward_->setup({.reward = team.testMatchReward.value_or(Reward())});
    // A full time of 90000 at the current time 30000 counts down from 60000. If it has already
    // passed, countDown turns the negative value into 0.
    countDown(team.testMatchCount == 0 ? team.testMatchFullTime - currentTime() : 0);
}

void VTestMatchTile::layOutContent()
{
    rank_->setY(2 * contentInset);
    // Placed from the rank line, so that one has to be set first.
    reward_->setPosition(contentInset, ui::Spacing::below(*rank_, 10));
    reward_->setW(half(content_->w()));
}

} // namespace fc::game
