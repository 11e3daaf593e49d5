#pragma once

#include "game/view/city/VBuildings.h"
#include "ui/ZoomManager.h"

namespace fc::game {

class VActions;
class VBackground;
class VSky;
class VTitle;

/// The map that the player pans and zooms. Inside it, all coordinates are the map's pixels.
class VCity : public VContainer {
public:
    explicit VCity(CMain& cmain);

    /// With an empty record it refills the map from the same city.
    void setup(const VBuildings::Setup& setup = {}) { buildings->setup(setup); }
    /// Takes the size of the screen, which the map always covers.
    void resize(double width, double height) override;
    /// Marks the ground of every slot, as while a building is moved.
    void showSlots(bool shown);
    /// While the map cannot be moved, as under a step of the tutorial, this object of the map is brought to the middle
    /// when it is not wholly on the screen: at once, or when the map has stopped moving, and after each resize. Null,
    /// or an object elsewhere, keeps nothing.
    void keepInView(const std::shared_ptr<DisplayObject>& object);

    const std::shared_ptr<VBackground> background;
    const std::shared_ptr<VBuildings> buildings;
    const std::shared_ptr<VSky> sky;
    const std::shared_ptr<VTitle> title;
    const std::shared_ptr<VActions> actions;
    ui::ZoomManager zoom{this};

private:
    void bringKeptIntoView();

    std::shared_ptr<DisplayObject> slots_;
    std::weak_ptr<DisplayObject> kept_;
};

} // namespace fc::game
