#include "game/view/city/VCity.h"

#include "foundation/promise/DelayTween.h"
#include "game/data/DataBuildings.h"
#include "game/view/city/VActions.h"
#include "game/view/city/VBackground.h"
#include "game/view/city/VSky.h"
#include "game/view/city/VTitle.h"
#include "platform/scene/Mesh.h"

namespace fc::game {
namespace {

std::shared_ptr<scene::Mesh> createSlotMarkers()
{
    const double halfWidth = 20 * std::sqrt(15);
    const double halfHeight = 20 * std::sqrt(3);

    auto markers = std::make_shared<scene::Mesh>();
    markers->name = "slots";
    for (const Point slot : DataBuildings::positions) {
        const auto first = static_cast<unsigned>(markers->vertices.size());
        for (const Point corner : {Point{-halfWidth, 0}, {0, -halfHeight}, {halfWidth, 0}, {0, halfHeight}})
            markers->vertices.push_back({.position = slot + corner, .color = 0x003300, .alpha = 0.3});
        markers->addTriangle(first, first + 1, first + 2);
        markers->addTriangle(first, first + 2, first + 3);
    }
    return markers;
}

} // namespace

VCity::VCity(CMain& cmain)
    : VContainer(cmain),
      background(add<VBackground>(cmain)),
      buildings(add<VBuildings>(cmain)),
      sky(add<VSky>(cmain)),
      title(add<VTitle>(cmain)),
      actions(add<VActions>(cmain))
{
    name = "city";
    sky->resize(background->w(), background->h());
    zoom.updateTargetSize(Rect{0, 0, background->w(), background->h()});
}

void VCity::resize(double width, double height)
{
    VContainer::resize(width, height);
    zoom.updateParentSize(Rect{0, 0, width, height});
    zoom.updateScaleMin();
    bringKeptIntoView();
}

void VCity::keepInView(const std::shared_ptr<DisplayObject>& object)
{
    kept_ = object;
    bringKeptIntoView();
}

// A window made wide and short zooms the map in to cover it, and with it locked nothing else would bring the object
// back: the player could not reach the step, and only its skip would end it. Nor would anything for a step shown after
// the window took that shape, such as one that points at the ring that opened for the step before.
void VCity::bringKeptIntoView()
{
    // A glide, such as the one to the building of the step, ends where the object may well be in view.
    if (const auto glide = zoom.glide()) {
        delayTween(glide).then(this, [this] { bringKeptIntoView(); });
        return;
    }
    const auto kept = kept_.lock();
    if (!kept || !parent() || !kept->isInside(*this))
        return;
    const Rect shown = kept->getBounds(parent());
    const Rect screen{0, 0, w(), h()};
    if (screen.intersected(shown) == shown)
        return;
    const Point middle = kept->getBounds(this).center();
    zoom.centerAt(middle.x, middle.y);
}

void VCity::showSlots(bool shown)
{
    if (shown && !slots_) {
        slots_ = createSlotMarkers();
        addChildAt(slots_, getChildIndex(*buildings));
    }
    if (slots_)
        slots_->setVisible(shown);
}

} // namespace fc::game
