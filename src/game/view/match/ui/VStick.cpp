/*
 * Keeps a deflection in dx and dy and draws the knob to match. Touches, deflect() and the tween
 * that returns the stick to rest all write these two, so deflect() first ends a running return.
 */
#include "game/view/match/ui/VStick.h"

#include "game/controller/CAssets.h"
#include "platform/runtime/tween/Tween.h"
#include "platform/scene/Image.h"

namespace fc::game {
namespace {

/// A thumb does not look where it lands.
constexpr double touchArea = 500;
/// Of the base's width.
constexpr double knobTravel = 0.375;
constexpr double returnTime = 0.4;

} // namespace

VStick::VStick(CMain& cmain) : VContainer(cmain)
{
    name = "stick";
    const auto base = addCentred("ui/stick_background");
    knob_ = addCentred("ui/stick");

    const auto area = add<scene::Quad>(touchArea, touchArea);
    area->alignPivot();
    area->setAlpha(0);
    setTouchGroup(true);
    // The size is the base's, not the touch area's, because the knob's travel is measured by it.
    resize(base->width(), base->height());

    touch_.down = touch_.move = {this, [this] { follow(); }};
    touch_.up = touch_.cancel = {this, [this] { release(); }};
}

std::shared_ptr<scene::Image> VStick::addCentred(const std::string& picture)
{
    auto image = add<scene::Image>(assets().stadium(picture));
    image->alignPivot();
    return image;
}

void VStick::deflect(Point to)
{
    Tween::killTweensOf(*this);
    dx = to.x;
    dy = to.y;
    update();
}

void VStick::update()
{
    knob_->setPosition(dx * knobTravel * w(), dy * knobTravel * w());
}

void VStick::follow()
{
    handed = true;
    const Point finger = touch_.stopPoint();
    // Inside the base the deflection grows with distance, and beyond its edge it stays at 1. On a
    // base 200 wide, a finger 50 from the centre gives 0.5, and one at 300 gives 1.
    const double reach = std::max(finger.length(), w() / 2);
    deflect({finger.x / reach, finger.y / reach});
}

void VStick::release()
{
    handed = false;
    // The tween changes only the two numbers, so update() has to move the knob after them.
    Tween::to(returnTime, {prop::field(*this, "dx", dx, 0), prop::field(*this, "dy", dy, 0)},
              {.ease = Ease::elasticOut, .onUpdate = {this, [this] { update(); }}});
}

} // namespace fc::game
