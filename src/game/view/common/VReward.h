#pragma once

#include "game/model/city/Reward.h"
#include "game/view/utils/VContainer.h"

namespace fc::ui {
class IconLabel;
}

namespace fc::game {

/// The amounts of a reward with their icons, in rows that wrap at its width. `layout` holds the alignment.
class VReward : public VContainer {
public:
    using Formatter = Callback<std::string(double amount)>;
    struct Setup {
        /// An empty Reward shows nothing.
        std::optional<Reward> reward;
        /// For all but premium, in place of the short number format.
        Formatter formatter;
    };

    explicit VReward(CMain& cmain);

    void setup(const Setup& setup);
    void update() override;
    void setW(double w) override;
    void setH(double h) override;
    /// Keeps the present amounts on one line of that width, shrinking them if they need more.
    void fitLine(double width);
    double lineHeight() const;

    ui::IconLabel& label(Currency::Kind kind) const { return *labels_[kind]; }

private:
    Reward reward_;
    Formatter formatter_;
    std::array<std::shared_ptr<ui::IconLabel>, Currency::kinds.size()> labels_;
};

} // namespace fc::game
