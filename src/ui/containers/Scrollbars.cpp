/*
 * Shows the scroll state of a window as two bars that share their fades. resize() stores the sizes
 * that place() later divides by, so it must run first and again after a size changes.
 */
#include "ui/containers/Scrollbars.h"

#include "platform/scene/Quad.h"

#include <numbers>

namespace fc::ui {

namespace {
constexpr double shownAlpha = 0.7;
constexpr double fadeInTime = 0.2;
constexpr double fadeOutTime = 0.5;
} // namespace

std::shared_ptr<scene::DisplayObject> Scrollbars::plainBar()
{
    return std::make_shared<scene::Quad>(8, 100, scene::black);
}

Scrollbars::Scrollbars(scene::DisplayContainer& parent, const Factory& createBar)
    : vertical_(parent.addChild(createBar())), horizontal_(parent.addChild(createBar()))
{
    vertical_->setAlpha(0);
    horizontal_->setAlpha(0);
}

void Scrollbars::resize(Point window, Point content, bool scrollingX, bool scrollingY)
{
    window_ = window;
    content_ = content;

    // A visible bar implies a content length above 0, which keeps the divisions here and in
    // place() valid.
    vertical_->setVisible(scrollingY && content.y > std::max(window.y, 0.0));
    if (vertical_->visible()) {
        vertical_->setX(window.x - vertical_->width());
        // A window of 200 on a content of 800 gives a bar of 200 * 200 / 800 = 50.
        vertical_->setHeight(window.y * window.y / content.y);
    }
    horizontal_->setVisible(scrollingX && content.x > std::max(window.x, 0.0));
    if (horizontal_->visible()) {
        // Turned upright first, so that the height set below is the bar's long side.
        horizontal_->setRotation(0);
        horizontal_->setY(window.y);
        horizontal_->setHeight(window.x * window.x / content.x);
        horizontal_->setRotation(-std::numbers::pi / 2);
    }
}

void Scrollbars::place(Point scrolled)
{
    // With those sizes, 600 scrolled puts the bar at 150, so it ends at 200.
    if (vertical_->visible())
        vertical_->setY(scrolled.y * window_.y / content_.y);
    if (horizontal_->visible())
        horizontal_->setX(scrolled.x * window_.x / content_.x);
}

void Scrollbars::fadeIn()
{
    if (vertical_->alpha() != shownAlpha && !(fadeIn_ && fadeIn_->pending()))
        fadeIn_ = Tween::to(fadeInTime, alpha(shownAlpha));
}

void Scrollbars::fadeOutAfter(double seconds)
{
    // Each new step restarts the countdown.
    if (fadeOut_)
        fadeOut_->kill();
    fadeOut_ = Tween::to(fadeOutTime, alpha(0), {.delay = seconds});
}

void Scrollbars::stopFading()
{
    for (const auto& fade : {fadeIn_, fadeOut_})
        if (fade)
            fade->kill();
}

TweenProperties Scrollbars::alpha(double end) const
{
    return {prop::alpha(*vertical_, end), prop::alpha(*horizontal_, end)};
}

} // namespace fc::ui
