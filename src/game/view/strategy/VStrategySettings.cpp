/*
 * Lists a team's tactics as slider rows that write straight into its strategy. Both setup and
 * update build the rows afresh, since a row points into one particular strategy object.
 */
#include "game/view/strategy/VStrategySettings.h"

#include "game/model/team/Team.h"
#include "game/view/theme/Theme.h"

namespace fc::game {

VStrategySettings::VStrategySettings(CMain& cmain)
    : VContainer(cmain), list_(addChild(theme().createInfiniteList<VStrategySettingItem>()))
{
    list_->setY(50);
}

void VStrategySettings::setup(const Setup& setup)
{
    // Without a team, the earlier team and its rows stay as they are.
    if (!setup.team)
        return;
    team_ = setup.team;
    settingsFn_ = setup.settingsFn;
    list_->setItems(rows());
}

void VStrategySettings::update()
{
    if (team_)
        list_->replaceItems(rows());
}

std::vector<StrategySetting> VStrategySettings::rows() const
{
    const std::shared_ptr<Strategy>& strategy = team_->strategy;
    const auto row = [&](CStrategy::Slider slider, const char* attribute, double& value) {
        // The pointer aims at the single number but shares ownership of the whole strategy, so a
        // row can still write after the team has received another one.
        return StrategySetting{slider, attribute, {strategy, &value}, settingsFn_};
    };
    using enum CStrategy::Slider;
    return {row(passSpeed, "passSpeed", strategy->passSpeed), row(dribbleRate, "dribbleRate", strategy->dribbleRate),
            row(kickDistance, "kickDistance", strategy->kickDistance),
            row(markingRange, "markingRange", strategy->markingRange)};
}

void VStrategySettings::resize(double width, double height)
{
    VContainer::resize(width, height);
    list_->resize(width, height - list_->y());
}

} // namespace fc::game
