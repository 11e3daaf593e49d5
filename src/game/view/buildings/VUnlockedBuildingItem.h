#pragma once

#include "game/view/utils/VItem.h"

namespace fc::ui {
class Text;
}

namespace fc::game {

class Building;

/// A type of building that the stadium's next level allows.
class VUnlockedBuildingItem : public VItem<std::shared_ptr<Building>> {
public:
    explicit VUnlockedBuildingItem(CMain& cmain);

    void setData(const Item& building) override;
    void setW(double w) override;
    void setH(double h) override;

private:
    std::shared_ptr<ui::Image> picture_;
    std::shared_ptr<ui::Text> name_;
};

} // namespace fc::game
