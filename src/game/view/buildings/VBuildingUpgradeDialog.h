/*
 * Declares a dialog that takes a building, an optional list of buildings and an upgrade callback
 * through one Setup. The building and the list are kept as members beside the child views and two
 * subscriptions, so the private update methods can work from them without being handed anything.
 * The overrides tie it into the life cycle of VDialog.
 */
#pragma once

#include "game/view/buildings/VBuildingAttributeItem.h"
#include "game/view/utils/VDialog.h"
#include "ui/lists/InfiniteCarousel.h"

namespace fc::game {

class VBuildingPreview;

/// A building on its plot, what its next level brings, and what that takes.
class VBuildingUpgradeDialog : public VDialog {
public:
    using Buildings = std::vector<std::shared_ptr<Building>>;
    struct Setup {
        std::shared_ptr<Building> building;
        /// Given for the stadium only: what its next level allows.
        std::optional<Buildings> unlocked;
        Callback<> upgradeFn;
    };

    // Adds to the class names rather than replacing them, so those set by the base class stay.
    VBuildingUpgradeDialog() { classNames.emplace_back("building"); }

    void init() override;
    void setup(const Setup& setup);
    void update() override;
    void resize(double width, double height) override;
    void cleanup() override;

    std::shared_ptr<ui::Button> upgradeButton;

private:
    void addUpgradeButton();
    void updateAttributes();
    void updateUpgrade();
    void layOut();
    void layOutUnlocked();

    std::shared_ptr<Building> building_;
    // As an optional it keeps "no list given" apart from "a list with nothing in it".
    std::optional<Buildings> unlocked_;
    Subscription moneyChanges_;
    Subscription buildingUpdates_;

    std::shared_ptr<VBuildingPreview> preview_;
    std::shared_ptr<ui::Image> inset_;
    std::shared_ptr<ui::InfiniteList<BuildingAttribute>> attributes_;
    std::shared_ptr<ui::InfiniteCarousel<std::shared_ptr<Building>>> unlockedList_;
    std::shared_ptr<ui::Text> unlockedTitle_;
    std::shared_ptr<ui::Text> lock_;
    std::shared_ptr<ui::IconLabel> time_;
};

} // namespace fc::game
