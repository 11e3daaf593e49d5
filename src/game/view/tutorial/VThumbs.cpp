/*
 * Mimes a match with two copies of one thumb picture. The constructor mirrors and tilts them,
 * resize() stands them at the bottom corners, and animate() builds a timeline of presses and
 * circles. That timeline ends by calling animate() again, which is also where a hidden view drops
 * out of the loop.
 */
#include "game/view/tutorial/VThumbs.h"

#include "game/view/theme/Theme.h"
#include "game/view/utils/Image3D.h"
#include "platform/runtime/tween/Timeline.h"
#include "platform/runtime/tween/Tween.h"

#include <numbers>

namespace fc::game {

namespace {

constexpr Point anchor{87, 304};
constexpr double thumbScale = 0.8;
/// Radians. The picture stands upright.
constexpr double lean = 0.9;
constexpr double circleRadius = 50;

std::shared_ptr<Tween> press(Image3D& thumb, bool pressed, double duration)
{
    return Tween::to(duration,
                     {prop::of(thumb, "rotationX", &Image3D::rotationX, &Image3D::setRotationX, pressed ? -0.3 : 0),
                      prop::scaleY(thumb, pressed ? 0.9 : 1)});
}

} // namespace

VThumbs::VThumbs(CMain& cmain) : VContainer(cmain), left_(addThumb()), right_(addThumb())
{
    name = "thumbs";
    setTouchable(false);
    // The same texture serves both hands: a negative x scale mirrors it.
    right_->image->setScaleX(-thumbScale);
    left_->image->setRotation(lean);
    right_->image->setRotation(-lean);
}

std::shared_ptr<Image3D> VThumbs::addThumb()
{
    auto thumb = add<Image3D>(theme().texture("tuto/thumb", "ui2"));
    thumb->image->setPivot(anchor.x, anchor.y);
    thumb->image->setScale(thumbScale);
    return thumb;
}

void VThumbs::resize(double width, double height)
{
    VContainer::resize(width, height);
    left_->setPosition(10, height - 60);
    right_->setPosition(width + 40, height + 20);
}

void VThumbs::circle(double turns)
{
    const double angle = 2 * std::numbers::pi * turns;
    // Moves the pivot, not the position, which stays resize()'s own. A quarter turn gives (37,
    // 354), and each whole turn returns to the anchor, so the loop restarts without a jump.
    left_->image->setPivot(anchor.x - circleRadius * std::sin(angle), anchor.y + circleRadius * (1 - std::cos(angle)));
}

void VThumbs::animate()
{
    // A call during a running mime replaces its timeline, so two never move the same thumbs.
    if (const auto former = std::exchange(loop_, {}))
        former->kill();
    if (!visible())
        return;

    const auto twoCircles = prop::custom(
        *this, "turns", [] { return 0.0; }, [this](double turns) { circle(turns); }, 2);
    loop_ = Timeline::make();
    // The circling starts before the press has finished and outlasts the start of the release.
    loop_->insert(press(*left_, true, 0.4), 0)
        .insert(Tween::to(2, twoCircles, {.ease = Ease::linear}), 0.2)
        .insert(press(*left_, false, 0.4), 2);
    for (const double time : {0.0, 1.0})
        loop_->insert(press(*right_, true, 0.3), time).insert(press(*right_, false, 0.3), time + 0.3);
    loop_->call(
        this, [this] { animate(); }, 1);
}

} // namespace fc::game
