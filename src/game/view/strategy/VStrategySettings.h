#pragma once

#include "game/view/strategy/VStrategySettingItem.h"

namespace fc::game {

/// The four sliders of a team's tactics.
class VStrategySettings : public VContainer {
public:
    struct Setup {
        std::shared_ptr<Team> team;
        StrategySetting::SettingsFn settingsFn;
    };

    explicit VStrategySettings(CMain& cmain);

    void setup(const Setup& setup);
    void resize(double width, double height) override;

private:
    std::shared_ptr<ui::InfiniteList<StrategySetting>> list_;
};

} // namespace fc::game
