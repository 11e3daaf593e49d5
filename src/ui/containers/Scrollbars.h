#pragma once

#include "platform/runtime/tween/Tween.h"
#include "platform/scene/DisplayContainer.h"

namespace fc::ui {

/// The two bars of a Scroller, along its right and bottom edges. They are transparent until something scrolls.
class Scrollbars {
public:
    /// Makes an upright bar, which is stretched along its height.
    using Factory = std::function<std::shared_ptr<scene::DisplayObject>()>;
    static std::shared_ptr<scene::DisplayObject> plainBar();

    Scrollbars(scene::DisplayContainer& parent, const Factory& createBar);

    scene::DisplayObject& vertical() const { return *vertical_; }
    scene::DisplayObject& horizontal() const { return *horizontal_; }

    /// Sizes the bars, and hides that of an axis which cannot scroll.
    void resize(Point window, Point content, bool scrollingX, bool scrollingY);
    /// Moves the bars to show how far the content has been scrolled.
    void place(Point scrolled);

    void fadeIn();
    /// Replaces any fade-out that is planned.
    void fadeOutAfter(double seconds);
    void stopFading();

private:
    TweenProperties alpha(double end) const;

    std::shared_ptr<scene::DisplayObject> vertical_;
    std::shared_ptr<scene::DisplayObject> horizontal_;
    Point window_;
    Point content_;
    std::shared_ptr<Tween> fadeIn_;
    std::shared_ptr<Tween> fadeOut_;
};

} // namespace fc::ui
