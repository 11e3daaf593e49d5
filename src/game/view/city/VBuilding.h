#pragma once

#include "game/view/city/CityLook.h"
#include "game/view/utils/VContainer.h"
#include "ui/animations/CycledAnimationColor.h"
#include "ui/animations/CycledAnimationFloat.h"
#include "ui/animations/OnceAnimationBounce.h"

namespace fc::scene {
class Skeleton;
}

namespace fc::game {

class VTooltip;
class VUpgradeProgress;

/// A building on the map. Its origin is the middle of the diamond that it stands on.
class VBuilding : public VContainer {
public:
    struct Setup {
        std::shared_ptr<Building> building;
    };

    explicit VBuilding(CMain& cmain) : VBuilding(cmain, CityLook::footprint, "upgrade") {}

    void setup(const Setup& setup);
    void update() override;
    const std::shared_ptr<Building>& building() const { return building_; }

    void onSelect(bool selected);
    /// It bobs above its slot while it is being moved.
    void onFloat(bool floating);
    bool floating() const { return floating_; }
    /// A position that the map does not have is logged, and hides the building.
    void moveTo(int position);
    void onUpgrade();
    void animateProduction(double quantity);
    /// Where the production rises and fades, in the building's own space.
    static Rect productionArea();

    /// Only the diamond and the tooltip are hit, so that a tall building does not take the taps of those behind it.
    DisplayObject* hitTest(Point local) override;
    /// Those of the picture.
    Rect getBounds(const DisplayObject* space) const override;
    void dispose() override;

    const std::shared_ptr<scene::Image> image;
    const std::shared_ptr<VTooltip> tooltip;
    const std::shared_ptr<VUpgradeProgress> progress;
    const std::shared_ptr<ui::IconLabel> production;

protected:
    VBuilding(CMain& cmain, int footprint, const char* burstAnimation);

private:
    const int footprint_;
    const char* const burstAnimation_;
    std::shared_ptr<Building> building_;
    Subscription updates_;
    std::shared_ptr<scene::Skeleton> burst_;
    ui::OnceAnimationBounce bounce_;
    ui::CycledAnimationColor pulse_;
    ui::CycledAnimationFloat float_;
    bool floating_ = false;
};

} // namespace fc::game
