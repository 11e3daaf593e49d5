/*
 * Works out where a display object lies, how large it is and whether a point hits it, afresh from
 * its fields on each call. transform() leads one step outwards, to the parent or, for a mask
 * without one, to the masked object. transformUpTo chains these steps and tryMatrixTo joins two
 * chains at their common ancestor; bounds in other spaces and global points rest on that. The mask
 * and the object it masks point at each other, and setMask, the destructor and dispose keep that
 * link in order.
 */
#include "platform/scene/DisplayObject.h"

#include "platform/scene/Stage.h"
#include "platform/scene/input/Bubble.h"

#include <utility>

namespace fc::scene {
namespace {

/// The scale at which an object measures `wanted`, given what it measures at a scale of 1.
double scaleFor(double wanted, double natural, double formerScale)
{
    // For a natural width of 200 and a former scale of -1, a wanted 50 gives -0.25. Without a
    // natural size there is nothing to divide by, so the scale stays.
    if (natural == 0 || std::isnan(wanted))
        return formerScale;
    // Even a scale of 0 keeps the sign, so a mirrored bar that is emptied fills again on the same side.
    return std::copysign(std::max(wanted, 0.0) / natural, formerScale);
}

} // namespace

DisplayObject::~DisplayObject()
{
    // The mask may outlive this object, or may by now mask another one, whose link must stay.
    if (mask_ && mask_->masked_ == this)
        mask_->masked_ = nullptr;
}

void DisplayObject::setPosition(double x, double y)
{
    x_ = x;
    y_ = y;
}

void DisplayObject::setPivot(double pivotX, double pivotY)
{
    pivotX_ = pivotX;
    pivotY_ = pivotY;
}

void DisplayObject::alignPivot(double fractionX, double fractionY)
{
    // Bounds from -10 with a width of 100 put the middle at -10 + 100 * 0.5 = 40. The position is
    // left alone, so the object shifts on screen when its pivot changes.
    const Rect own = getBounds(this);
    setPivot(own.x + own.width * fractionX, own.y + own.height * fractionY);
}

void DisplayObject::setAlpha(double alpha)
{
    // NaN fails the comparison and becomes 0.
    alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    // The old link is cut before the new one is made, so setting the same mask again leaves it
    // linked.
    if (mask_ && mask_->masked_ == this)
        mask_->masked_ = nullptr;
    mask_ = std::move(mask);
    if (mask_)
        mask_->masked_ = this;
}

double DisplayObject::width() const
{
    return bounds().width;
}

double DisplayObject::height() const
{
    return bounds().height;
}

void DisplayObject::setWidth(double width)
{
    // The scale is 1 while the bounds are measured, which yields the natural width; the former
    // scale supplies the sign.
    const double former = std::exchange(scaleX_, 1);
    scaleX_ = scaleFor(width, bounds().width, former);
}

void DisplayObject::setHeight(double height)
{
    const double former = std::exchange(scaleY_, 1);
    scaleY_ = scaleFor(height, bounds().height, former);
}

DisplayObject* DisplayObject::hitTest(Point local)
{
    return acceptsHit(local) && getBounds(this).contains(local) ? this : nullptr;
}

bool DisplayObject::hitTestMask(Point local) const
{
    if (!mask_)
        return true;
    // A mask without a parent stands directly in this object's space, so inverting its own
    // transform is enough. If there is no inverse, nothing is hit.
    const auto toMask = mask_->parent_ ? tryMatrixTo(mask_.get()) : mask_->transform().flattened().inverse();
    return toMask && mask_->hitTest(toMask->apply(local));
}

Transform DisplayObject::transform() const
{
    Transform result{.xAxis = {scaleX_, 0, 0}, .yAxis = {0, scaleY_, 0}};
    if (rotation_ != 0 || skewX_ != 0 || skewY_ != 0) {
        result.xAxis = Vector3{std::cos(rotation_ + skewY_), std::sin(rotation_ + skewY_), 0} * scaleX_;
        result.yAxis = Vector3{-std::sin(rotation_ + skewX_), std::cos(rotation_ + skewX_), 0} * scaleY_;
    }
    // Depth follows the scale, or a scene would flatten as its window grows.
    result.zAxis.z = std::sqrt(std::abs(scaleX_ * scaleY_));
    // Places the origin so that the pivot lands on (x_, y_). With a quarter turn, scale 1, pivot
    // (10, 0) and position (100, 100), the x axis is (0, 1) and the origin (100, 90).
    result.origin = {x_ - result.xAxis.x * pivotX_ - result.yAxis.x * pivotY_,
                     y_ - result.xAxis.y * pivotX_ - result.yAxis.y * pivotY_, 0};
    return result;
}

const DisplayObject* DisplayObject::surroundings() const
{
    return parent_ ? parent_ : masked_;
}

const DisplayObject* DisplayObject::commonAncestor(const DisplayObject* other) const
{
    // Tries the other's chain from the inside out, so the first match is the nearest. Null means
    // separate trees or no other object, and transformUpTo then runs to the root.
    for (; other; other = other->surroundings())
        for (const auto* own = this; own; own = own->surroundings())
            if (own == other)
                return own;
    return nullptr;
}

Transform DisplayObject::transformUpTo(const DisplayObject* ancestor, bool& tilted) const
{
    Transform result;
    // The ancestor must be null or lie on this chain, since the walk ends only there. Outer
    // transforms multiply from the left; tilted is only ever raised, so one flag can serve several
    // walks.
    for (const auto* object = this; object != ancestor; object = object->surroundings()) {
        result = object == this ? transform() : object->transform() * result;
        tilted |= object->isTilted();
    }
    return result;
}

std::optional<Matrix> DisplayObject::tryMatrixTo(const DisplayObject* space) const
{
    const DisplayObject* common = commonAncestor(space);
    bool tilted = false;
    Matrix up = transformUpTo(common, tilted).flattened();
    Matrix down = space ? space->transformUpTo(common, tilted).flattened() : Matrix();

    // Flattened matrices lose the depth, so with a tilt both sides are projected from the root
    // through the camera. Off the stage there is no camera, and the flattened ones are used.
    if (const Stage* shownOn = stage(); tilted && shownOn) {
        const Camera camera = shownOn->camera();
        up = camera.project(transformUpTo(nullptr, tilted));
        down = space ? camera.project(space->transformUpTo(nullptr, tilted)) : Matrix();
    } else if (space == common) {
        return up;
    }
    // Up into the common space, then back down: with this object at x 30 and the other at x 10,
    // the point 0 arrives at 20.
    const auto inverse = down.inverse();
    return inverse ? std::optional(*inverse * up) : std::nullopt;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const
{
    // Without an inverse both axes are zero, and every point falls onto the same one.
    return tryMatrixTo(space).value_or(Matrix{.xAxis = {}, .yAxis = {}});
}

Rect DisplayObject::boundsOf(const Rect& local, const DisplayObject* space) const
{
    return space == this ? local : matrixTo(space).apply(local);
}

Point DisplayObject::localToGlobal(Point local) const
{
    return matrixTo(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const
{
    const auto inverse = matrixTo(nullptr).inverse();
    return inverse ? inverse->apply(global) : Point{};
}

Stage* DisplayObject::stage() const
{
    return stage_;
}

bool DisplayObject::isInside(const DisplayObject& ancestor) const
{
    // Follows parents only, so a mask without a parent does not count as inside the object it
    // masks.
    for (const auto* object = this; object; object = object->parent_)
        if (object == &ancestor)
            return true;
    return false;
}

void DisplayObject::removeFromParent(bool dispose)
{
    if (parent_)
        parent_->removeChild(*this, dispose);
    else if (dispose)
        this->dispose();
}

void DisplayObject::dispose()
{
    dropCallbacks();
    signalTouch.removeAll();
    signalWheel.removeAll();
    signalAdded.removeAll();
    signalRemoved.removeAll();
    signalAddedToStage.removeAll();
    signalRemovedFromStage.removeAll();
    signalEnterFrame.removeAll();
    // A mask that has a parent is left to that parent to dispose.
    if (mask_ && !mask_->parent_)
        mask_->dispose();
}

void DisplayObject::dispatchTouch(const TouchEvent& event)
{
    // The chain holds shared pointers, so its nodes survive listeners that remove them. Every node
    // must therefore be owned by a shared_ptr.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (auto* object = this; object; object = object->parent_)
        chain.push_back(object->shared_from_this());

    TouchEvent fresh(event.touches, event.timestamp);
    bubble(fresh, chain, &DisplayObject::signalTouch);
}

} // namespace fc::scene
