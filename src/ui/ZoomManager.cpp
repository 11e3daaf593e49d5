#include "ui/ZoomManager.h"

#include "foundation/utils/MathUtils.h"
#include "platform/runtime/Numbers.h"
#include "platform/scene/DisplayContainer.h"

#include <utility>

namespace fc::ui {

using scene::DisplayObject;
using scene::TouchPhase;

namespace {

/// How many of its last steps a gesture carries on for, in each second of the glide.
constexpr double panStepsPerSecond = 10;
constexpr double pinchStepsPerSecond = 4;

/// The nearest whole position at which the span from `low` to `high` around it covers the area. A span that is too
/// short, or fits so tightly that no whole position will do, starts exactly where the area does.
double covering(double position, double low, double high, double areaLow, double areaHigh)
{
    const double least = std::ceil(areaHigh - high);
    const double most = std::floor(areaLow - low);
    return least > most ? areaLow - low : MathUtils::clamp(position, least, most);
}

Point rounded(Point point)
{
    return {roundHalfUp(point.x), roundHalfUp(point.y)};
}

Point midpoint(Point a, Point b)
{
    return rounded((a + b) * 0.5);
}

} // namespace

void ZoomManager::setTarget(DisplayObject* target)
{
    dropCallbacks();
    target_ = target;
    bounds_ = parentBounds_ = std::nullopt;
    tween_ = nullptr;
    if (!target)
        return;
    targetLifetime_ = target;
    target->signalTouch.add(this, [this](scene::TouchEvent& event) { onTouch(event); });
    target->signalWheel.add(this, [this](scene::WheelEvent& event) { onMouseWheel(event); });
}

void ZoomManager::updateTargetSize(const std::optional<Rect>& bounds)
{
    bounds_ = bounds || !target() ? bounds : target_->getBounds(target_);
}

void ZoomManager::updateParentSize(const std::optional<Rect>& bounds)
{
    // An area that changes size keeps the point at its middle, not its corner: a window that shrinks and grows again
    // would otherwise walk the view off towards one edge.
    const std::optional<Rect> former = parentBounds_;
    const bool gliding = tween_ && tween_->pending() && goal_.position;
    const std::optional<Point> kept =
        target() && bounds_ && former && !gliding ? std::optional(center()) : std::nullopt;
    measureParent(bounds);
    if (!former || !parentBounds_ || parentBounds_ == former)
        return;
    if (gliding) {
        // A glide under way, such as the one to a building just built, still ends with its point in the middle:
        // stopping it where it stands, or ending it beside the middle, would leave the player looking elsewhere.
        Move goal = goal_;
        goal.position = *goal.position + (parentBounds_->center() - former->center());
        retarget(goal);
    } else if (kept) {
        goTo(clamped({.position = parentBounds_->center(), .pivot = rounded(*kept)}));
    }
}

void ZoomManager::measureParent(const std::optional<Rect>& bounds)
{
    parentBounds_ = bounds;
    if (bounds || !target() || !target_->parent())
        return;
    // The target itself must count only as a point at the origin.
    const Point position = target_->position();
    const double scale = target_->scale();
    target_->setPosition(0, 0);
    target_->setScale(0);
    parentBounds_ = target_->parent()->getBounds(target_->parent());
    target_->setPosition(position.x, position.y);
    target_->setScale(scale);
}

void ZoomManager::measureMissing(bool afresh)
{
    if (afresh || !bounds_)
        updateTargetSize();
    if (afresh || !parentBounds_)
        measureParent({});
}

void ZoomManager::updateScaleMin()
{
    measureMissing(false);
    if (!target() || !parentBounds_ || bounds_->empty())
        return;
    scaleMin_ =
        std::max({configuredScaleMin_, parentBounds_->width / bounds_->width, parentBounds_->height / bounds_->height});
    // A window made wide and short, and then given back its shape, would otherwise leave the target zoomed in for
    // good: the scale that covered the odd shape is not one that anybody chose.
    const double chosen = chosenScale_.value_or(target_->scale());
    const double wanted = std::max(scaleMin_, chosen);
    const bool gliding = tween_ && tween_->pending();
    // An area that has grown can uncover an edge at any scale.
    if (wanted > target_->scale() || (wanted < target_->scale() && !gliding))
        moveCenter(center(), wanted, 0, 0);
    else if (wanted < target_->scale() && !goal_.scale)
        shrinkGliding(wanted);
    else if (!gliding)
        goTo(clamped({}));
    chosenScale_ = target_->scale() > chosen ? std::optional(chosen) : std::nullopt;
}

// A glide, such as a flick's, goes on to its point at the scale given back.
void ZoomManager::shrinkGliding(double scale)
{
    const Point middle = center();
    target_->setScale(scale);
    const Point drift = (middle - center()) * scale;
    target_->setPosition(target_->x() - drift.x, target_->y() - drift.y);
    Move goal = goal_;
    if (goal.position)
        goal.position = *goal.position - drift;
    retarget(goal);
}

void ZoomManager::retarget(Move goal)
{
    goal = clamped(goal);
    if (goal.position) {
        tween_->setEndValue("x", goal.position->x);
        tween_->setEndValue("y", goal.position->y);
    }
    goal_ = goal;
}

Point ZoomManager::center()
{
    measureMissing(false);
    if (!target())
        return {};
    return (parentBounds_.value_or(Rect()).center() - target_->position()) * (1 / target_->scale()) +
           Point{target_->pivotX(), target_->pivotY()};
}

std::shared_ptr<Tween> ZoomManager::centerAt(double x, double y, double scale, double duration, double delay)
{
    if (isSet(scale))
        chosenScale_ = scale < scaleMin_ ? std::optional(scale) : std::nullopt;
    return moveCenter({x, y}, isSet(scale) ? std::optional(scale) : std::nullopt, duration, delay);
}

std::shared_ptr<Tween> ZoomManager::moveCenter(Point point, std::optional<double> scale, double duration, double delay)
{
    if (!target())
        return nullptr;
    measureMissing(!cacheBounds);
    const Move move{parentBounds_.value_or(Rect()).center(), rounded(point), scale};
    // A dropped move leaves a running one alone, but its caller must not wait for that one.
    return goTo(clamped(move), duration, delay);
}

ZoomManager::Move ZoomManager::clamped(Move move)
{
    if (tween_ && tween_->pending()) {
        move.position = move.position ? move.position : goal_.position;
        move.pivot = move.pivot ? move.pivot : goal_.pivot;
        move.scale = move.scale ? move.scale : goal_.scale;
    }
    if (move.scale)
        move.scale = *move.scale < scaleMin_ ? scaleMin_ : std::min(*move.scale, std::max(scaleMin_, scaleMax));

    measureMissing(!cacheBounds);
    if (!parentBounds_)
        return move;
    const double scale = move.scale.value_or(target_->scale());
    const Point pivot = move.pivot.value_or(Point{target_->pivotX(), target_->pivotY()});
    const Point position = rounded(move.position.value_or(target_->position()));
    const Point low = (Point{bounds_->x, bounds_->y} - pivot) * scale;
    const Point high = (Point{bounds_->right(), bounds_->bottom()} - pivot) * scale;
    move.position = Point{covering(position.x, low.x, high.x, parentBounds_->x, parentBounds_->right()),
                          covering(position.y, low.y, high.y, parentBounds_->y, parentBounds_->bottom())};
    return move;
}

bool ZoomManager::springBack(const Move& present)
{
    if (!elastic || clamped(present) == present)
        return false;
    goTo(clamped(present), elasticDuration);
    return true;
}

std::shared_ptr<Tween> ZoomManager::goTo(const Move& move, double duration, double delay)
{
    DisplayObject& target = *target_;
    TweenProperties properties;
    if (move.position)
        properties.append(prop::position(target, move.position->x, move.position->y));
    if (move.pivot)
        properties.append({prop::pivotX(target, move.pivot->x), prop::pivotY(target, move.pivot->y)});
    if (move.scale)
        properties.append(prop::scale(target, *move.scale));
    if (std::ranges::any_of(properties.list, [](const TweenProperty& property) { return std::isnan(property.end); }))
        return nullptr;

    // A tween that loses its properties still completes, so whoever waits for it goes on.
    for (const TweenProperty& property : properties.list)
        Tween::killTweensOf(target, property.name);
    goal_ = move;
    tween_ = Tween::to(duration, std::move(properties), {.ease = ease, .delay = delay});
    if (!tween_->pending())
        tween_ = nullptr;
    return tween_;
}

void ZoomManager::onTouch(scene::TouchEvent& event)
{
    if (!touchable || !target_->parent())
        return;
    event.getTouches(*target_, touches_);
    std::erase_if(touches_, [](const scene::Touch* touch) { return touch->phase == TouchPhase::hover; });
    // Only a finger that lifts in the frame of its last move was still moving.
    const bool sameFrame = std::exchange(timestamp_, event.timestamp) == event.timestamp;
    const auto any = [this](TouchPhase phase) { return std::ranges::count(touches_, phase, &scene::Touch::phase) > 0; };

    if (any(TouchPhase::began))
        movement_.reset();
    if (touches_.size() == 1)
        pan(*touches_[0], sameFrame);
    else if (touches_.size() == 2 && any(TouchPhase::ended))
        endPinch(sameFrame);
    else if (touches_.size() == 2 && any(TouchPhase::moved))
        pinch(*touches_[0], *touches_[1]);
}

void ZoomManager::pan(const scene::Touch& touch, bool sameFrame)
{
    const Point position = target_->position();
    if (touch.phase == TouchPhase::moved) {
        movement_ = touch.getMovement(*target_->parent());
        const Move move{.position = rounded(position + *movement_)};
        goTo(elastic ? move : clamped(move));
    } else if (touch.phase == TouchPhase::ended) {
        if (springBack({.position = position}) || inertia == 0 || !movement_ || !sameFrame)
            return;
        const Point glide = *movement_ * (inertia * inertiaDuration * panStepsPerSecond);
        goTo(clamped({.position = position + glide}), inertiaDuration);
    }
}

void ZoomManager::pinch(const scene::Touch& a, const scene::Touch& b)
{
    const DisplayObject& parent = *target_->parent();
    const double ratio = distance(a.getLocation(parent), b.getLocation(parent)) /
                         distance(a.getPreviousLocation(parent), b.getPreviousLocation(parent));
    zoom_ = std::isnormal(ratio) ? ratio : 1;
    chosenScale_.reset();
    // The point that lay between the fingers stays between them.
    const Move move{midpoint(a.getLocation(parent), b.getLocation(parent)),
                    midpoint(a.getPreviousLocation(*target_), b.getPreviousLocation(*target_)),
                    target_->scale() * *zoom_};
    goTo(elastic ? move : clamped(move));
}

void ZoomManager::endPinch(bool sameFrame)
{
    const auto zoom = std::exchange(zoom_, std::nullopt);
    if (springBack({.position = target_->position(), .scale = target_->scale()}) || inertia == 0 || !zoom || !sameFrame)
        return;
    const double growth = std::pow(*zoom, inertia * inertiaDuration * pinchStepsPerSecond);
    chosenScale_.reset();
    goTo(clamped({.scale = target_->scale() * growth}), inertiaDuration);
}

void ZoomManager::onMouseWheel(const scene::WheelEvent& event)
{
    const double factor = std::pow(1 + wheelFactor, event.delta);
    const double scale = target_->scale() * factor;
    if (!wheelEnabled || scale < scaleMin_ || scale > scaleMax)
        return;
    const Point middle = center();
    const Point point = middle - (target_->globalToLocal(event.position) - middle) * (1 - factor);
    centerAt(point.x, point.y, scale);
}

} // namespace fc::ui
