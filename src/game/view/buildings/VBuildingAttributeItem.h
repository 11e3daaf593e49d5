#pragma once

#include "game/view/utils/VListItem.h"

namespace fc::ui {
class IconLabel;
class Text;
} // namespace fc::ui

namespace fc::game {

class Building;

struct BuildingAttribute {
    std::shared_ptr<Building> building;
    /// A key of the building's data. Empty stands for its level.
    std::string attribute;

    bool operator==(const BuildingAttribute&) const = default;
};

/// One attribute of a building, now and at the next level.
class VBuildingAttributeItem : public VListItem<BuildingAttribute> {
public:
    explicit VBuildingAttributeItem(CMain& cmain);

    void setData(const BuildingAttribute& item) override;
    void setW(double w) override;
    void setH(double h) override;

private:
    std::string format(const BuildingAttribute& item, int level) const;

    std::shared_ptr<ui::Text> title_;
    std::shared_ptr<ui::IconLabel> current_;
    std::shared_ptr<ui::IconLabel> next_;
    std::shared_ptr<ui::Image> separator_;
};

} // namespace fc::game
