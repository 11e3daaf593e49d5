/*
 * Turns drags and the wheel into moves of one content container behind a mask. Each input step
 * goes through inputScrollBy(), which writes the content's position and calls updateOnScroll();
 * there the position is rounded, and the bars and the viewport are derived from it. On release
 * onUp() picks a spring-back or a glide, and both end in scrollTo(), as do the public scroll
 * calls. scrollTo() stops the previous tween, clamps the destination to the bounds and has the new
 * tween report through updateOnScroll() too.
 */
#include "ui/containers/Scroller.h"

#include "platform/runtime/Loop.h"
#include "platform/scene/Quad.h"
#include "ui/DisplayUtils.h"

#include <numbers>

namespace fc::ui {

namespace {

constexpr double springBackTime = 0.4;
constexpr double deceleration = 100;
constexpr double pixelsPerWheelUnit = 10;
constexpr double barsLingerTime = 1;

/// The part of a glide's way that lies beyond the bound.
double partBeyond(double from, double to, double bounded)
{
    // A glide from -100 to -500 with its bound at -300 gives 200 / 400 = 0.5. The first case
    // avoids a division by zero on an axis that does not move.
    return from == to ? 0 : (bounded - to) / (from - to);
}

} // namespace

// The qualified add() puts the content among the scroller's own children; the scroller's add()
// would go through content_, which is not set yet. The bars are added after it and so are drawn
// above it.
Scroller::Scroller(const Scrollbars::Factory& createScrollbar)
    : content_(Container::add<Container>()),
      scrollbars_(*this, createScrollbar),
      frameListener_(nullptr, this, [this] { velocity_.sample(content_->position(), Loop::current().runTime()); })
{
    viewport_ = {0, 0, width(), height()};
    setMask(std::make_shared<scene::Quad>(viewport_.width, viewport_.height));
    touchListener_.down = {this, [this] { onDown(); }};
    touchListener_.move = {this, [this] { onMove(); }};
    touchListener_.up = {this, [this] { onUp(); }};
    touchListener_.cancel = {this, [this] { onCancel(); }};
    signalWheel.add(this, [this](scene::WheelEvent& event) { onMouseWheel(event); });
}

std::shared_ptr<Tween> Scroller::scrollTo(double x, double y, double duration, EaseFunction ease)
{
    stopScroll();
    const TweenProperties destination = prop::position(*content_, inBoundsX(toInt32(x)), inBoundsY(toInt32(y)));
    return scrollTween_ =
               Tween::to(duration, destination, {.ease = ease, .onUpdate = {this, [this] { updateOnScroll(); }}});
}

std::shared_ptr<Tween> Scroller::scrollBy(double dx, double dy, double duration, EaseFunction ease)
{
    // Counts from where the content is now, not from where a running scroll was heading.
    return scrollTo(content_->x() + toInt32(dx), content_->y() + toInt32(dy), duration, ease);
}

std::shared_ptr<Tween> Scroller::centerTo(double x, double y, double duration, EaseFunction ease)
{
    // In a window 300 wide, the point 500 needs the content at 150 - 500 = -350, which scrollTo()
    // then clamps.
    return scrollTo(half(w()) - std::trunc(x), half(h()) - std::trunc(y), duration, ease);
}

std::shared_ptr<Tween> Scroller::scrollToChild(const DisplayObject& child, double duration, EaseFunction ease)
{
    if (!content_->contains(child))
        return nullptr;
    const Point origin = DisplayUtils::getRelativePosition(child, *content_);
    return scrollTo(-roundHalfUp(origin.x), -roundHalfUp(origin.y), duration, ease);
}

std::shared_ptr<Tween> Scroller::centerToChild(const DisplayObject& child, double duration, EaseFunction ease)
{
    if (!content_->contains(child))
        return nullptr;
    const Point origin = DisplayUtils::getRelativePosition(child, *content_);
    return centerTo(roundHalfUp(origin.x) + half(getWidth(child)), roundHalfUp(origin.y) + half(getHeight(child)),
                    duration, ease);
}

void Scroller::stopScroll()
{
    if (scrollTween_)
        scrollTween_->kill();
}

void Scroller::setW(double w)
{
    Container::setW(w);
    // Reads w() rather than the argument, which may be UNSET and would give the mask a width of
    // -1.
    if (mask())
        mask()->setWidth(this->w());
    update();
}

void Scroller::setH(double h)
{
    Container::setH(h);
    if (mask())
        mask()->setHeight(this->h());
    update();
}

void Scroller::update()
{
    stopScroll();
    viewport_.width = w();
    viewport_.height = h();
    // Comes before the viewport, because placing the bars uses the sizes stored here.
    updateScrollbars();
    updateViewport();
}

void Scroller::updateScrollbars()
{
    scrollbars_.resize({w(), h()}, {contentFullW(), contentFullH()}, scrollingX, scrollingY);
}

void Scroller::updateViewport()
{
    content_->setPosition(roundHalfUp(content_->x()), roundHalfUp(content_->y()));
    scrollbars_.place({paddingL - content_->x(), paddingT - content_->y()});
    viewport_.x = -content_->x();
    viewport_.y = -content_->y();
    if (visibleFilter_)
        updateVisibleChildren();
}

void Scroller::updateVisibleChildren()
{
    for (const auto& child : content_->children()) {
        const auto* container = dynamic_cast<const Container*>(child.get());
        const Rect area = container ? Rect{child->x(), child->y(), container->w(), container->h()} : child->bounds();
        // Overwrites the visibility that other code gave the child, at every viewport update.
        child->setVisible(!area.intersected(viewport_).empty());
    }
}

void Scroller::setVisibleFilter(bool filter)
{
    visibleFilter_ = filter;
    if (!filter)
        for (const auto& child : content_->children())
            child->setVisible(true);
}

double Scroller::inBoundsX(double x) const
{
    // With a window of 300, a content of 1000 and paddings of 20, x stays within -720 and 20. If
    // the content fits, the lower limit may exceed the upper one; the outer min then wins and pins
    // the content to its start.
    return std::min<double>(paddingL, std::max(x, w() - contentW() - paddingR));
}

double Scroller::inBoundsY(double y) const
{
    return std::min<double>(paddingT, std::max(y, h() - contentH() - paddingB));
}

void Scroller::onDown()
{
    stopScroll();
    velocity_.reset(content_->position(), Loop::current().runTime());
    frameListener_.listen(this);
}

void Scroller::onMove()
{
    if (const Point step = dragStep(); step != Point())
        inputScrollBy(toInt32(step.x), toInt32(step.y));
}

Point Scroller::dragStep() const
{
    const Point start = touchListener_.startPoint();
    const Point finger = touchListener_.stopPoint();
    // A drag that began on a bar's track keeps the middle of the bar under the finger.
    if (const auto& bar = scrollbars_.horizontal(); bar.visible() && start.y >= h() - bar.height()) {
        // For a window of 300, a full content of 900 and a bar of 100, a finger at 150 gives (150
        // - 50) / 200 = 0.5, so without paddings the content goes to -300. This does not wait for
        // isDragging(), and a faded bar can be grabbed too, since visible() is separate from its
        // alpha.
        const double along = (finger.x - bar.width() / 2) / (w() - bar.width());
        return {inBoundsX(paddingL + (w() - contentFullW()) * along) - content_->x(), 0};
    }
    if (const auto& bar = scrollbars_.vertical(); bar.visible() && start.x >= w() - bar.width()) {
        const double along = (finger.y - bar.height() / 2) / (h() - bar.height());
        return {0, inBoundsY(paddingT + (h() - contentFullH()) * along) - content_->y()};
    }
    if (!touchListener_.isDragging())
        return {};
    const Point movement = touchListener_.movement();
    return {scrollingX ? movement.x : 0, scrollingY ? movement.y : 0};
}

void Scroller::onUp()
{
    frameListener_.listen(nullptr);
    // Being out of bounds is checked first, so a flick released beyond an end returns instead of
    // gliding on.
    if (content_->x() != inBoundsX(content_->x()) || content_->y() != inBoundsY(content_->y()))
        animateElastic();
    else if (touchListener_.isDragging())
        animateInertia();
}

void Scroller::onCancel()
{
    frameListener_.listen(nullptr);
    animateElastic();
}

void Scroller::onMouseWheel(const scene::WheelEvent& event)
{
    if (!scrollingY)
        return;
    // A running tween would otherwise go on writing the position against the wheel.
    stopScroll();
    // The target is clamped before the step is taken, so at an end the step is 0.
    inputScrollBy(0, toInt32(inBoundsY(content_->y() + event.delta * pixelsPerWheelUnit) - content_->y()));
}

void Scroller::inputScrollBy(int dx, int dy)
{
    const Point from = content_->position();
    if (elastic != 0)
        content_->setPosition(from.x + resisted(dx, from.x, w(), contentW(), paddingL, paddingR),
                              from.y + resisted(dy, from.y, h(), contentH(), paddingT, paddingB));
    else
        content_->setPosition(inBoundsX(from.x + dx), inBoundsY(from.y + dy));
    updateOnScroll();
    if (scrollbarsShow) {
        scrollbars_.fadeIn();
        scrollbars_.fadeOutAfter(barsLingerTime);
    }
}

double Scroller::resisted(double step, double position, double window, double length, int leading, int trailing) const
{
    if (window <= 0 || length + leading + trailing <= window)
        return 0;
    // The floor is minus the padding rather than 0, so a padded list runs slightly ahead of the finger.
    const double after = position + step;
    const double over = std::max({-1.0 * leading, after - leading, window - length - trailing - after});
    // With no padding, a window of 300 and elastic 1, a step of 150 from 0 ends 150 beyond the
    // start. The factor is 1 - atan(pi) / (pi / 2), about 0.2, so the content moves about 29.
    // Within the bounds the excess is 0 and the step passes whole.
    return step * (1 - std::atan(over * std::numbers::pi / (window / 2) / elastic) / (std::numbers::pi / 2));
}

void Scroller::animateElastic()
{
    // The present position is a real destination here, because scrollTo() clamps it to the nearest
    // bound.
    if (elastic != 0)
        scrollTo(content_->x(), content_->y(), springBackTime * elastic, Ease::cubicOut);
}

void Scroller::animateInertia()
{
    const Point measured = velocity_.velocity();
    const Point velocity{scrollingX && contentFullW() > w() ? measured.x : 0,
                         scrollingY && contentFullH() > h() ? measured.y : 0};
    const double speed = velocity.length();
    // Both values are divisors below.
    if (inertia == 0 || speed == 0)
        return;

    const double braking = deceleration / inertia;
    const Point from = content_->position();
    // Multiplying by the absolute value keeps the sign. A velocity of (400, 0) with inertia 1
    // carries 400 * 400 / 100 / 20 = 80 pixels, in about 0.89 seconds if no bound is met.
    const Point to = from + Point{std::abs(velocity.x) * velocity.x, std::abs(velocity.y) * velocity.y} *
                                (1 / braking / std::sqrt(speed));
    // A glide that meets a bound stops there, in as much less time.
    const double cut = std::max(partBeyond(from.x, to.x, inBoundsX(to.x)), partBeyond(from.y, to.y, inBoundsY(to.y)));
    const double duration = speed / braking / std::pow(speed, 0.25) * (1 - cut);
    scrollTo(to.x, to.y, duration, Ease::cubicOut);
    // Replaces the fade-out planned by the last drag step, which could hide the bars during a long
    // glide.
    if (scrollbarsShow)
        scrollbars_.fadeOutAfter(duration + barsLingerTime);
}

scene::DisplayObject* Scroller::hitTest(Point local)
{
    if (auto* child = Container::hitTest(local))
        return child;
    return acceptsHit(local) && (mask() || Rect{0, 0, w(), h()}.contains(local)) ? this : nullptr;
}

void Scroller::dispose()
{
    // Tweens and listeners call back into the scroller, so they are ended before the base disposes
    // of it.
    stopScroll();
    scrollbars_.stopFading();
    frameListener_.dispose();
    touchListener_.dispose();
    Container::dispose();
}

} // namespace fc::ui
