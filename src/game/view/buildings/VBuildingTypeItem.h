#pragma once

#include "game/view/utils/ViewContext.h"
#include "ui/controls/Button.h"
#include "ui/lists/IInfiniteContainerItem.h"

namespace fc::game {

struct BuildingType;
class City;
class VBuildingsModalList;

/// The card of one type of building: its price and time, or why it cannot be built.
class VBuildingTypeItem : public ui::Button,
                          public ui::IInfiniteContainerItem<const BuildingType*>,
                          public ViewContext {
public:
    explicit VBuildingTypeItem(const VBuildingsModalList& owner);

    void setData(const BuildingType* const& type) override;
    void setW(double w) override;
    void setH(double h) override;
    /// Without the picture, which rises above the card.
    Rect getBounds(const DisplayObject* space) const override { return background->display().getBounds(space); }

private:
    std::string lockReason(const BuildingType& type, const City& city) const;

    const VBuildingsModalList& owner_;
    Subscription moneyChanges_;
    std::shared_ptr<ui::Image> picture_;
    std::shared_ptr<ui::Text> name_;
    std::shared_ptr<ui::Text> lock_;
    std::shared_ptr<ui::IconLabel> time_;
    std::shared_ptr<ui::IconLabel> price_;
    std::shared_ptr<ui::Button> build_;
};

} // namespace fc::game
