#pragma once

#include "game/controller/GXLang.h"
#include "game/model/team/Team.h"
#include "game/view/common/VReward.h"

namespace fc::game {

/// Shows the income of the team's place on the ladder: "+1,500/h".
inline void showHourlyReward(VReward& view, const Team& team)
{
    const auto perHour = [&view](double amount) {
        return "+" + view.lang().number(amount) + "/" + view.lang().t("lib.time.h");
    };
    view.setup({.reward = team.testMatchReward.value_or(Reward()), .formatter = {&view, perHour}});
}

} // namespace fc::game
