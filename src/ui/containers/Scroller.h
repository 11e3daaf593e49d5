#pragma once

#include "platform/runtime/tween/Tween.h"
#include "ui/containers/Container.h"
#include "ui/containers/Scrollbars.h"
#include "ui/containers/VelocityTracker.h"
#include "ui/listeners/FrameListener.h"
#include "ui/listeners/TouchListener.h"

namespace fc::ui {

/// A window on a larger content, which the player moves by dragging, by the bars or with the wheel. Beyond its ends
/// the content resists and springs back; after a flick it glides.
///
/// A scroll position is that of the content: 0 or negative, always in whole pixels. The scroller never sizes its
/// content; after changing the content's size or a padding, call update().
class Scroller : public Container {
public:
    static inline double defaultElastic = 1;
    static inline double defaultInertia = 1;

    explicit Scroller(const Scrollbars::Factory& createScrollbar = Scrollbars::plainBar);

    Container& content() const { return *content_; }

    /// These four act on the content. All other child operations act on the scroller's own three children.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        return content_->addChild(std::move(child));
    }
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        return content_->add<T>(std::forward<Args>(args)...);
    }
    void removeChild(const DisplayObject& child, bool dispose = false) { content_->removeChild(child, dispose); }
    void removeChildren(bool dispose = false) { content_->removeChildren(dispose); }

    /// Moves the content as near as its bounds allow: over `duration` seconds, or before the call returns.
    std::shared_ptr<Tween> scrollTo(double x, double y, double duration = 0, EaseFunction ease = Ease::quadOut);
    std::shared_ptr<Tween> scrollBy(double dx, double dy, double duration = 0, EaseFunction ease = Ease::quadOut);
    /// Brings a point of the content to the middle of the window.
    std::shared_ptr<Tween> centerTo(double x, double y, double duration = 0, EaseFunction ease = Ease::quadOut);
    /// These two do nothing, and give null, for an object outside the content.
    std::shared_ptr<Tween> scrollToChild(const DisplayObject& child, double duration = 0,
                                         EaseFunction ease = Ease::quadOut);
    std::shared_ptr<Tween> centerToChild(const DisplayObject& child, double duration = 0,
                                         EaseFunction ease = Ease::quadOut);
    void stopScroll();
    /// The latest scroll, which may have ended. Its end values are named "x" and "y".
    const std::shared_ptr<Tween>& tween() const { return scrollTween_; }
    bool isScrolling() const { return scrollTween_ && scrollTween_->pending(); }

    /// Stops any scroll and brings the bars and the viewport up to date. It does not clamp the position.
    virtual void update();

    double contentW() const { return content_->w(); }
    double contentH() const { return content_->h(); }
    double contentFullW() const { return contentW() + paddingL + paddingR; }
    double contentFullH() const { return contentH() + paddingT + paddingB; }
    /// The window in the content's space.
    const Rect& viewport() const { return viewport_; }
    const Scrollbars& scrollbars() const { return scrollbars_; }

    /// Whether the content's children are hidden while they lie outside the window.
    bool visibleFilter() const { return visibleFilter_; }
    void setVisibleFilter(bool filter);

    int padding() const { return paddingL; }
    void setPadding(int padding) { paddingL = paddingR = paddingT = paddingB = padding; }

    void setW(double w) override;
    void setH(double h) override;
    /// Empty space in the window hits the scroller, so that a drag can begin there.
    DisplayObject* hitTest(Point local) override;
    void dispose() override;

    /// How softly the ends resist and how long the spring-back takes; 0 makes the ends hard.
    double elastic = defaultElastic;
    /// How far a flick carries; 0 turns the glide off.
    double inertia = defaultInertia;
    bool scrollingX = true;
    bool scrollingY = true;
    bool scrollbarsShow = true;
    /// The room left at each end. The content still starts at (0, 0), so a leading padding is scrolled to.
    int paddingL = 0;
    int paddingR = 0;
    int paddingT = 0;
    int paddingB = 0;

protected:
    /// The gesture. An override may change the public fields first: they are read anew at every step.
    virtual void onDown();
    virtual void onMove();
    virtual void onUp();
    virtual void onMouseWheel(const scene::WheelEvent& event);
    /// One step of a drag or of the wheel.
    virtual void inputScrollBy(int dx, int dy);
    virtual void animateElastic();
    virtual void animateInertia();

    /// Where the content may rest. A drag's resistance looks at the content's size instead.
    virtual double inBoundsX(double x) const;
    virtual double inBoundsY(double y) const;

    /// After every input step and every step of a scroll tween.
    virtual void updateOnScroll() { updateViewport(); }
    /// After those and after update(). An override calls the base first, and then finds viewport() current.
    virtual void updateViewport();
    virtual void updateScrollbars();
    virtual void updateVisibleChildren();

    /// Its `click` is free for subclasses.
    TouchListener touchListener_{this};

private:
    Point dragStep() const;
    double resisted(double step, double position, double window, double length, int leading, int trailing) const;
    void onCancel();

    std::shared_ptr<Container> content_;
    Scrollbars scrollbars_;
    Rect viewport_;
    std::shared_ptr<Tween> scrollTween_;
    VelocityTracker velocity_;
    FrameListener frameListener_;
    bool visibleFilter_ = false;
};

} // namespace fc::ui
