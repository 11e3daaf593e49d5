#pragma once

#include "game/view/utils/VItem.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

struct AttributeGain {
    /// A rating of the player, such as "attack".
    std::string attribute;
    /// The value with the gain.
    int current = 0;
    int quantity = 0;
};

/// What one of a junior's ratings was, and what it has gained.
class VPlayerUpgradeItem : public VItem<AttributeGain> {
public:
    explicit VPlayerUpgradeItem(CMain& cmain);

    void setData(const Item& gain) override;
    void setW(double w) override;

private:
    std::shared_ptr<ui::Text> label_;
    std::shared_ptr<ui::Text> former_;
    std::shared_ptr<ui::Text> bonus_;
};

} // namespace fc::game
