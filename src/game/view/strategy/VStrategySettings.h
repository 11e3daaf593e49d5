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
    /// Shows the team's current strategy, which a reply may have replaced since the setup.
    void update() override;
    void resize(double width, double height) override;

private:
    std::vector<StrategySetting> rows() const;

    std::shared_ptr<Team> team_;
    StrategySetting::SettingsFn settingsFn_;
    std::shared_ptr<ui::InfiniteList<StrategySetting>> list_;
};

} // namespace fc::game
