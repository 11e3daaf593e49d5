#pragma once

#include "game/view/utils/VContainer.h"
#include "ui/listeners/FrameListener.h"

namespace fc::scene {
class Image;
class Skeleton;
} // namespace fc::scene

namespace fc::game {

/// The scenery: the sky and the hills, which lag behind the view, and the town with its traffic. Its size is the map's.
class VBackground : public VContainer {
public:
    explicit VBackground(CMain& cmain);

    void beforeDraw() override;
    void dispose() override;

private:
    std::shared_ptr<scene::Image> addLayer(const std::string& texture);
    void addTownLife();
    void launchBoats();
    /// A factor of 0 leaves the layer on the map, and 1 fixes it to the screen.
    void follow(scene::Image& layer, const Rect& frame, double factor) const;

    std::shared_ptr<scene::Image> sky_;
    std::shared_ptr<scene::Image> mid_;
    std::shared_ptr<scene::Image> front_;
    /// Null for a still map.
    std::shared_ptr<scene::Skeleton> life_;
    ui::FrameListener frames_{nullptr, this, [this] { launchBoats(); }};
};

} // namespace fc::game
