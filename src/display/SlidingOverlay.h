#pragma once

#include "display/UIContainer.h"
#include "foundation/promise/Promise.h"

namespace fc::inline runtime {
class Tween;
}

namespace fc::display {

/// An overlay whose panel drops into place as it fades in, and leaves the same way.
class SlidingOverlay : public UIContainer {
public:
    static constexpr double animationSeconds = 0.3;

    /// Resolves once the overlay has gone and is disposed. Disposing it directly leaves the promise pending.
    Promise<> hide();

protected:
    SlidingOverlay();

    scene::DisplayContainer& panel() const { return *panel_; }
    /// Where the panel rests.
    void placePanel(Point position);
    void slideIn();
    bool hiding() const { return hiding_; }
    Promise<> gone() const { return gone_.promise(); }

private:
    void slide(double presence, double (*ease)(double));
    void setPresence(double presence);

    std::shared_ptr<scene::DisplayContainer> panel_;
    Point rest_;
    /// From 0, away, to 1, in place.
    double presence_ = 0;
    bool hiding_ = false;
    std::shared_ptr<Tween> tween_;
    Subscription arrival_;
    Deferred<> gone_;
};

} // namespace fc::display
