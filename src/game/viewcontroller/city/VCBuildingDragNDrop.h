#pragma once

#include "game/viewcontroller/VController.h"
#include "ui/listeners/TouchListener.h"

namespace fc::game {

class VBuilding;
class VCCity;

/// Moves the floating building from slot to slot. Until end() only views move, and the city stays as it is.
class VCBuildingDragNDrop : public VController {
public:
    explicit VCBuildingDragNDrop(VCCity& vccity);

    void start(std::shared_ptr<VBuilding> floating);
    /// Makes the move that is being shown, if there is one.
    void end();
    /// Whether the move under way shows the view elsewhere than on its building's slot.
    bool holds(const VBuilding& view) const { return &view == floating_.get() || &view == replaced_.get(); }

private:
    void grab();
    void release();
    /// Shows the building on the slot under the touch, and whatever stands there on the building's own.
    void preview();

    VCCity& vccity_;
    ui::TouchListener touch_;
    /// Null unless a move is under way.
    std::shared_ptr<VBuilding> floating_;
    std::shared_ptr<VBuilding> replaced_;
    /// Where the floating building is shown, and where it stood as the move began.
    int slot_ = 0;
    int from_ = 0;
    bool dragging_ = false;
};

} // namespace fc::game
