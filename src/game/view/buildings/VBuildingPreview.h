#pragma once

#include "game/view/utils/VContainer.h"

namespace fc::scene {
class Image;
}

namespace fc::game {

class Building;

/// A window on the map, with one building on its plot.
class VBuildingPreview : public VContainer {
public:
    struct Setup {
        const Building& building;
        /// Of the map inside the window.
        double zoom = 1;
    };

    explicit VBuildingPreview(CMain& cmain);

    void setup(const Setup& setup);
    void resize(double width, double height) override;
    /// Those of the window.
    Rect getBounds(const DisplayObject* space) const override { return mask()->getBounds(space); }

private:
    /// Its origin is the building's slot.
    std::shared_ptr<scene::DisplayContainer> plot_;
    std::shared_ptr<scene::Image> ground_;
    std::shared_ptr<scene::Image> picture_;
};

} // namespace fc::game
