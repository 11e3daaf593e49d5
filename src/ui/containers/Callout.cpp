/*
 * Shows a bubble with an arrow beside an object or a point, and fades and slides it in and out.
 * Content decides the size when autoResize is on, and otherwise is stretched to it. reposition()
 * then picks a side, computes the spot in the root's space, pushes it back on screen and converts
 * it to the parent's space. The chosen side is kept in placement_, which also gives the direction
 * of the slide, so it has to be settled before an animation starts.
 */
#include "ui/containers/Callout.h"

#include "foundation/utils/MathUtils.h"
#include "platform/scene/Host.h"
#include "platform/scene/Stage.h"

#include <numbers>

namespace fc::ui {

namespace {

constexpr double slideDistance = 50;

} // namespace

std::shared_ptr<Callout> CalloutSettings::plainCallout()
{
    return std::make_shared<Callout>();
}

Callout::Callout()
    : frames_(nullptr, this, [this] {
          if (visible())
              reposition();
      })
{
    setVisible(false);
}

void Callout::addBackground(std::shared_ptr<DisplayObject> newBackground)
{
    background = addChild(std::move(newBackground));
}

void Callout::addArrow(std::shared_ptr<DisplayObject> newArrow)
{
    arrow = addChild(std::move(newArrow));
    // The pivot is the middle of the arrow's base. Its picture has to point down, since rotation 0
    // is used for a bubble above its target.
    arrow->alignPivot(0.5, 0);
    // Taken once, before reposition() turns the arrow, and used as its length on all four sides.
    arrowHeight_ = toInt32(arrow->height());
}

void Callout::addLabel(std::shared_ptr<Text> newLabel)
{
    label = std::move(newLabel);
    addContent(label);
}

void Callout::addContent(std::shared_ptr<DisplayObject> newContent)
{
    content = addChild(std::move(newContent));
}

void Callout::setText(std::string text)
{
    if (!label || label->text() == text)
        return;
    label->setText(std::move(text));
    if (autoResize && label->autoSize() != AutoSize::none)
        resizeAuto();
}

void Callout::setTarget(const DisplayObject* target)
{
    target_ = target;
    targetLifetime_ = target ? Owner(target) : Owner();
    targetPoint_.reset();
}

void Callout::setTarget(Point point)
{
    // This overload also clears the point, so the new one has to be stored after it.
    setTarget(nullptr);
    targetPoint_ = point;
}

void Callout::reposition()
{
    const DisplayObject* object = target();
    // Placed within its own stage's game, which need not be the one made last.
    const scene::Host* host = stage() ? stage()->host() : nullptr;
    // Without a stage, or with a target that is off it, the callout keeps its last position and
    // placement.
    if (!host || !(targetPoint_ || (object && object->stage() && object->parent())))
        return;
    const DisplayObject& root = *host->root();
    placement_ = resolvePlacement(root);

    Spot spot;
    if (object) {
        spot = spotBeside(
            {object->x() - object->pivotX(), object->y() - object->pivotY(), getWidth(*object), getHeight(*object)});
        // Only the corner changes space here; the arrow's place is already relative to the bubble.
        // A target point skips this step because it is taken in the root's space.
        spot.corner = object->parent()->matrixTo(&root).apply(spot.corner);
    } else {
        spot = spotBeside({targetPoint_->x, targetPoint_->y});
    }
    keepOnScreen(spot, root);

    const Point corner = root.matrixTo(parent()).apply(spot.corner);
    setPosition(corner.x + settings.offsetX, corner.y + settings.offsetY);
    if (arrow) {
        arrow->setPosition(spot.arrow.x, spot.arrow.y);
        arrow->setRotation(spot.arrowRotation);
    }
}

Placement Callout::resolvePlacement(const DisplayObject& root) const
{
    if (settings.placement != Placement::automatic)
        return settings.placement;
    const double targetTop = targetPoint_ ? targetPoint_->y : target()->getBounds(&root).y;
    // Above is preferred. With the target's top at 60, a callout 50 high and a margin of 20, only
    // 10 would be left, so it goes below.
    return targetTop - getBounds(&root).height < settings.margin ? Placement::s : Placement::n;
}

// Gives the bubble's corner in the box's space and the arrow's place in the bubble's own. For a
// box at y 200, a bubble 50 high, an arrow of 10 and an offset of 2, `n` puts the corner at 200 -
// 50 - 12 = 138 and the arrow at 52, so its tip ends at 138 + 52 + 10 = 200, on the target. `e`
// puts the bubble to the left of the box and `w` to the right.
Callout::Spot Callout::spotBeside(const Rect& box) const
{
    using std::numbers::pi;
    const double offset = settings.arrowOffset;
    const double reach = arrowHeight_ + offset;
    const Point middle{1.0 * half(w()), 1.0 * half(h())};
    const Point centred = Point{box.x + half(box.width), box.y + half(box.height)} - middle;
    switch (placement_) {
    case Placement::s: return {{centred.x, box.bottom() + reach}, {middle.x, -offset}, pi};
    case Placement::e: return {{box.x - w() - reach, centred.y}, {w() + offset, middle.y}, -pi / 2};
    case Placement::w: return {{box.right() + reach, centred.y}, {-offset, middle.y}, -3 * pi / 2};
    default: return {{centred.x, box.y - h() - reach}, {middle.x, h() + offset}, 0};
    }
}

void Callout::keepOnScreen(Spot& spot, const DisplayObject& root) const
{
    // The bubble slides along the edge that bears the arrow, and the arrow slides back to stay on the target.
    const auto slide = [this](double& corner, double& arrowPlace, double size, double screen) {
        const double inside = MathUtils::clamp(corner, settings.margin, toInt32(screen) - size - settings.margin);
        // On a screen 400 wide with a margin of 10, a bubble of 100 at 350 moves to 290. Its arrow
        // would go from 50 to 110, but a padding of 15 holds it at 85.
        arrowPlace =
            MathUtils::clamp(arrowPlace + corner - inside, settings.arrowPadding, size - settings.arrowPadding);
        corner = inside;
    };
    if (placement_ == Placement::n || placement_ == Placement::s)
        slide(spot.corner.x, spot.arrow.x, w(), stage()->stageWidth() / root.scaleX());
    else
        slide(spot.corner.y, spot.arrow.y, h(), stage()->stageHeight() / root.scaleY());
}

void Callout::resizeAuto()
{
    if (content) {
        const auto around = [this](double size, double least) {
            return toInt32(std::max(least, toInt32(size) + 2 * settings.padding));
        };
        // Also at an unchanged size, since the content may have changed within the minimum.
        resize(around(getWidth(*content), settings.minWidth), around(getHeight(*content), settings.minHeight));
    }
    if (!follow())
        reposition();
}

void Callout::setW(double w)
{
    Container::setW(w);
    if (background)
        background->setWidth(w);
    if (!content)
        return;
    // With autoResize the size came from the content, so the content is only centred, not
    // stretched.
    if (!autoResize)
        setWidth(*content, innerW());
    content->setX(settings.padding + half(innerW() - toInt32(getWidth(*content))));
}

void Callout::setH(double h)
{
    Container::setH(h);
    if (background)
        background->setHeight(h);
    if (!content)
        return;
    if (!autoResize)
        setHeight(*content, innerH());
    content->setY(settings.padding + half(innerH() - toInt32(getHeight(*content))));
}

std::shared_ptr<Animation> Callout::show(double duration)
{
    // The former animation is brought to its end before the new one sets alpha, visibility and
    // pivot.
    stop();
    // Sized first, so that the placement and with it the direction of the slide are the final ones.
    if (autoResize)
        resizeAuto();
    reposition();
    return animation_ = showAnimation(duration == -1 ? settings.animationDuration : duration);
}

std::shared_ptr<Animation> Callout::hide(double duration)
{
    stop();
    return animation_ = hideAnimation(duration == -1 ? settings.animationDuration : duration);
}

void Callout::stop()
{
    // The member is emptied before the jump, so a callback that calls stop() again finds nothing
    // to end.
    if (const auto running = std::exchange(animation_, nullptr); running && running->pending())
        running->jumpToEnd();
}

std::shared_ptr<Animation> Callout::showAnimation(double duration)
{
    setAlpha(0);
    setVisible(true);
    // The slide is made with the pivot, which leaves the position free for reposition() meanwhile.
    // A bubble above its target starts 50 higher and comes down to it.
    setPivot(slideOffset().x, slideOffset().y);
    // The caller may still fill or move things between show() and the first frame.
    const auto settle = [this] { autoResize ? resizeAuto() : reposition(); };
    // The pivot ends at zero whichever side is chosen, so a placement that changes in `settle`
    // still ends in its right spot.
    return Tween::to(duration, fadeTo(1, {}), {.ease = Ease::cubicOut, .onStart = {this, settle}});
}

std::shared_ptr<Animation> Callout::hideAnimation(double duration)
{
    const auto finish = [this] {
        setVisible(false);
        setPivot(0, 0);
        setFollow(false);
    };
    return Tween::to(duration, fadeTo(0, slideOffset()), {.ease = Ease::cubicIn, .onComplete = {this, finish}});
}

TweenProperties Callout::fadeTo(double alpha, Point pivot)
{
    return {prop::alpha(*this, alpha), prop::pivotX(*this, pivot.x), prop::pivotY(*this, pivot.y)};
}

Point Callout::slideOffset() const
{
    switch (placement_) {
    case Placement::n: return {0, slideDistance};
    case Placement::s: return {0, -slideDistance};
    case Placement::e: return {slideDistance, 0};
    case Placement::w: return {-slideDistance, 0};
    default: return {};
    }
}

void Callout::dispose()
{
    // The frame callback reads the callout's visibility and stage, so it is ended before the
    // container is disposed.
    frames_.dispose();
    nextTap.reset();
    Container::dispose();
}

} // namespace fc::ui
