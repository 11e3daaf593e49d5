#include "game/viewcontroller/city/VCBuildingDragNDrop.h"

#include "game/controller/city/CBuildings.h"
#include "game/data/DataBuildings.h"
#include "game/view/city/VBuilding.h"
#include "game/view/city/VCity.h"
#include "game/viewcontroller/city/VCCity.h"
#include "platform/scene/input/Touch.h"

namespace fc::game {
namespace {

constexpr int stadiumSlot = 0;
/// How near to a slot a touch must come, in pixels of the map.
constexpr double reach = 100;

} // namespace

VCBuildingDragNDrop::VCBuildingDragNDrop(VCCity& vccity) : VController(vccity.cmain), vccity_(vccity)
{
    touch_.down = {this, [this] { grab(); }};
    touch_.move = {this, [this] {
                       if (dragging_)
                           preview();
                   }};
    touch_.up = touch_.cancel = {this, [this] { release(); }};
    touch_.click = {this, [this] { preview(); }};
}

void VCBuildingDragNDrop::start(std::shared_ptr<VBuilding> floating)
{
    if (floating_)
        return;
    floating_ = std::move(floating);
    slot_ = from_ = floating_->building()->position;
    touch_.listen(vccity_.vcity.get());
    vccity_.vcity->showSlots(true);
}

void VCBuildingDragNDrop::grab()
{
    dragging_ = touch_.touches().front()->target() == floating_.get();
    if (dragging_)
        vccity_.vcity->zoom.touchable = false;
}

void VCBuildingDragNDrop::release()
{
    if (std::exchange(dragging_, false))
        vccity_.vcity->zoom.touchable = true;
}

void VCBuildingDragNDrop::preview()
{
    const Point point = touch_.touches().front()->getLocation(*vccity_.vcity);
    const int slot = CBuildings::nearestPosition(point.x, point.y);
    if (slot == stadiumSlot || distance(point, DataBuildings::positions[slot]) > reach)
        return;

    slot_ = slot;
    floating_->moveTo(slot);
    if (const auto former = std::exchange(replaced_, nullptr))
        former->moveTo(former->building()->position);
    const auto occupant = vccity_.ccity->cbuildings->getBuildingPerPosition(slot);
    if (occupant && occupant != floating_->building()) {
        replaced_ = vccity_.getVBuilding(occupant);
        replaced_->moveTo(floating_->building()->position);
    }
    vccity_.vcity->buildings->sortOnY();
}

void VCBuildingDragNDrop::end()
{
    const auto moved = std::exchange(floating_, nullptr);
    if (!moved)
        return;
    const auto displaced = std::exchange(replaced_, nullptr);
    touch_.listen(nullptr);
    release();
    vccity_.vcity->showSlots(false);
    // Another device of the member may have moved either building while this move was shown, and the club read again
    // since has them where that device put them. A building that the player did not take to another slot stays there:
    // sent from the slot that it showed, it would go back and undo that move.
    if (slot_ != from_ && slot_ != moved->building()->position)
        vccity_.ccity->cbuildings->move(moved->building(), slot_);
    for (const auto& view : {moved, displaced})
        if (view)
            view->moveTo(view->building()->position);
    vccity_.vcity->buildings->sortOnY();
}

} // namespace fc::game
