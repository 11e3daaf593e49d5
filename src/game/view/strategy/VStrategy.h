#pragma once

#include "game/view/strategy/VFormation.h"
#include "game/view/strategy/VStrategySettings.h"
#include "game/view/utils/VPage.h"

namespace fc::ui {
class SlideTabSet;
}

namespace fc::game {

/// The page on which a team is arranged: its formation, and beside that its tactics.
class VStrategy : public VPage {
public:
    struct Setup {
        VFormation::Setup formation;
        StrategySetting::SettingsFn settingsFn;
        PackFn packFn;
    };

    explicit VStrategy(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    void resize(double width, double height) override;

    std::shared_ptr<ui::SlideTabSet> tabs;
    std::shared_ptr<VFormation> formation;
    std::shared_ptr<VStrategySettings> settings;

private:
    void updateArrows();

    std::shared_ptr<ui::Button> buttonLeft_;
    std::shared_ptr<ui::Button> buttonRight_;
};

} // namespace fc::game
