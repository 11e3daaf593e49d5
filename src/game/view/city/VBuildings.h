#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::game {

class Building;
class City;
class VBuilding;

/// The layer of the buildings. It shows the views that it is given, and makes none.
class VBuildings : public VContainer {
public:
    using ViewFn = Callback<std::shared_ptr<VBuilding>(const std::shared_ptr<Building>&)>;
    struct Setup {
        std::shared_ptr<City> city;
        ViewFn getVBuildingFn;
    };

    using VContainer::VContainer;

    void setup(const Setup& setup);
    /// Draws the nearer buildings over those behind them.
    void sortOnY();
    /// Draws all the buildings, then their bubbles and bars, then the texts on those. No building hides a neighbour's
    /// bubble that way, and each atlas takes one draw call instead of one for each building.
    void paint(scene::Painter& painter) override;

private:
    std::shared_ptr<City> city_;
    ViewFn getVBuildingFn_;
};

} // namespace fc::game
