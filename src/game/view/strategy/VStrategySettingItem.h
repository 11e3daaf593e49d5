#pragma once

#include "game/controller/team/CStrategy.h"
#include "game/view/utils/VListItem.h"
#include "ui/listeners/TouchListener.h"

namespace fc::ui {
class Slider;
class Text;
} // namespace fc::ui

namespace fc::game {

struct StrategySetting {
    using SettingsFn = Callback<void(CStrategy::Slider, double)>;

    CStrategy::Slider slider;
    /// As the language keys spell it.
    std::string attribute;
    /// The value, which keeps its strategy alive.
    std::shared_ptr<double> value;
    /// Without one, the row writes the value itself.
    SettingsFn settingsFn;
};

/// One slider of a team's tactics.
class VStrategySettingItem : public VListItem<StrategySetting> {
public:
    explicit VStrategySettingItem(CMain& cmain);

    void setData(const Item& setting) override;
    void setW(double w) override;
    void setH(double h) override;

private:
    void onSlide(double value);
    void showValue();

    Item setting_{};
    std::shared_ptr<ui::Text> label_;
    std::shared_ptr<ui::Slider> slider_;
    std::shared_ptr<ui::Text> percent_;
    ui::TouchListener sliderTouches_;
};

} // namespace fc::game
