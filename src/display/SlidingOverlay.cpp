/*
 * Moves and fades a panel by a single value, its presence, which is kept apart from the place
 * where the panel rests. Sliding in and hiding both go through slide(), and the end of a hide
 * resolves the promise and disposes the overlay.
 */
#include "display/SlidingOverlay.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/tween/Tween.h"

namespace fc::display {

SlidingOverlay::SlidingOverlay() : panel_(add<scene::DisplayContainer>())
{
    setPresence(0);
}

Promise<> SlidingOverlay::hide()
{
    // Further calls do not start the slide again but get the promise of the same departure.
    if (!std::exchange(hiding_, true))
        slide(0, Ease::backIn);
    return gone();
}

void SlidingOverlay::placePanel(Point position)
{
    rest_ = position;
    // Keeps the current presence, so a resize during the slide does not make the panel jump.
    setPresence(presence_);
}

void SlidingOverlay::slideIn()
{
    slide(1, Ease::backOut);
}

void SlidingOverlay::slide(double presence, double (*ease)(double))
{
    if (tween_)
        tween_->kill();
    const auto get = [this] { return presence_; };
    const auto set = [this](double value) { setPresence(value); };
    tween_ = Tween::to(animationSeconds, prop::custom(*this, "presence", get, set, presence), {.ease = ease});

    // A reboot kills every tween while overlays stay on the stage, so a timer sees the movement to its end.
    arrival_ = Loop::current().after(this, animationSeconds * 1000, [this, presence] {
        tween_->kill();
        setPresence(presence);
        if (hiding_) {
            gone_.resolve();
            dispose();
        }
    });
}

void SlidingOverlay::setPresence(double presence)
{
    const int animationHeight = u(60);
    presence_ = presence;
    panel_->setAlpha(presence);
    // At a scale of 1, a presence of 0.5 puts the panel 30 above its rest.
    panel_->setPosition(rest_.x, rest_.y - (1 - presence) * animationHeight);
}

} // namespace fc::display
