#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Signal.h"
#include "platform/scene/Color.h"
#include "platform/scene/Matrix.h"
#include "platform/scene/input/Touch.h"

#include <memory>
#include <string>

namespace fc::scene {

class DisplayContainer;
class Filter;
class Painter;
class Stage;

/// Counts the changes that can alter which objects hear the frame, and in what order: objects joining or leaving a
/// stage, children changing places, and frame listeners being added. The stage collects its listeners again after one.
inline unsigned long long frameListenersRevision = 0;

/// The frame signal of a display object.
class FrameSignal : public Signal<double> {
public:
    template <class F>
    Subscription add(Owner owner, F&& listener)
    {
        ++frameListenersRevision;
        return Signal::add(std::move(owner), std::forward<F>(listener));
    }

    template <class F>
    Subscription addOnce(Owner owner, F&& listener)
    {
        ++frameListenersRevision;
        return Signal::addOnce(std::move(owner), std::forward<F>(listener));
    }
};

/// A node of the display tree. Its parent owns it; a view that needs a child later keeps a shared_ptr to it too.
/// Nothing has to be invalidated: every frame is painted from the tree as it then stands.
class DisplayObject : public Lifetime, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// How tests find the object.
    std::string name;

    double x() const { return x_; }
    double y() const { return y_; }
    Point position() const { return {x_, y_}; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    void setPosition(double x, double y);

    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double pivotX) { pivotX_ = pivotX; }
    void setPivotY(double pivotY) { pivotY_ = pivotY; }
    void setPivot(double pivotX, double pivotY);
    /// Puts the pivot at fractions of the object's own bounds: (0.5, 1) is the middle of the bottom edge.
    void alignPivot(double fractionX = 0.5, double fractionY = 0.5);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double scale() const { return scaleX_; }
    void setScaleX(double scaleX) { scaleX_ = scaleX; }
    void setScaleY(double scaleY) { scaleY_ = scaleY; }
    void setScale(double scale) { scaleX_ = scaleY_ = scale; }

    /// In radians, clockwise. skewX turns only the object's y axis, and skewY only its x axis.
    double rotation() const { return rotation_; }
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    void setRotation(double rotation) { rotation_ = rotation; }
    void setSkewX(double skewX) { skewX_ = skewX; }
    void setSkewY(double skewY) { skewY_ = skewY; }

    /// Kept between 0 and 1.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    /// A tint that multiplies all that the object and its children draw.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }

    /// Only what lies inside the mask's shapes is drawn and hit. A mask without a parent stands in this object's own
    /// space; one that has a parent stays where it is, and is not drawn.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return masked_ != nullptr; }

    const std::shared_ptr<Filter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<Filter> filter) { filter_ = std::move(filter); }

    /// The size of the bounds in the parent's space. Writing it rescales the object, which stays mirrored if it was.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The bounds in the space of any object of the same tree. Null is the space around the tree's root.
    virtual Rect getBounds(const DisplayObject* space) const = 0;
    /// The bounds in the parent's space.
    Rect bounds() const { return getBounds(surroundings()); }
    /// The topmost touchable object under a point of this object's own space, or null. Alpha does not count.
    virtual DisplayObject* hitTest(Point local);
    /// True when there is no mask.
    bool hitTestMask(Point local) const;

    /// From this object's space to its parent's.
    virtual Transform transform() const;
    /// From this object's plane to another's, through the stage's camera where either is tilted.
    Matrix matrixTo(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    /// Gives (0, 0) for an object that is scaled to nothing.
    Point globalToLocal(Point global) const;

    DisplayContainer* parent() const { return parent_; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    /// Whether this is the other object or lies inside it.
    bool isInside(const DisplayObject& ancestor) const;
    /// The object stays valid until the loop's turn ends, even when the parent was its only owner.
    void removeFromParent(bool dispose = false);

    /// Drops the object's listeners and the callbacks that it owns. It may be called twice and leaves a valid object.
    virtual void dispose();

    /// Sends a fresh copy of the event to this object and its ancestors, as if it had happened here.
    void dispatchTouch(const TouchEvent& event);

    /// Called in every frame in which the object is about to be drawn. It may change the object and what is inside it.
    virtual void beforeDraw() {}
    /// Draws the object in its own space.
    virtual void paint(Painter& painter) = 0;

    /// These two bubble up from the object under the pointer.
    EventSignal<TouchEvent> signalTouch;
    EventSignal<WheelEvent> signalWheel;
    /// The object has got a parent; it is about to lose it.
    Signal<> signalAdded;
    Signal<> signalRemoved;
    /// The object, or an ancestor with it, has joined the stage; it is about to leave.
    Signal<> signalAddedToStage;
    Signal<> signalRemovedFromStage;
    /// Every frame while the object is on the stage, visible or not, with the seconds since the last one.
    FrameSignal signalEnterFrame;

protected:
    /// Whether the object can be hit at all at this point: it is visible, touchable and not masked out there.
    bool acceptsHit(Point local) const { return visible_ && touchable_ && hitTestMask(local); }
    /// The bounds of a rectangle of this object's space in another.
    Rect boundsOf(const Rect& local, const DisplayObject* space) const;
    /// Whether the object leaves its parent's plane.
    virtual bool isTilted() const { return false; }

private:
    friend class DisplayContainer;
    friend class Stage;

    virtual DisplayContainer* asContainer() { return nullptr; }
    /// The object whose space this one's position is in: its parent, or else the object that it masks.
    const DisplayObject* surroundings() const;
    const DisplayObject* commonAncestor(const DisplayObject* other) const;
    Transform transformUpTo(const DisplayObject* ancestor, bool& tilted) const;
    /// Nothing when the other object is scaled to nothing or seen edge-on.
    std::optional<Matrix> tryMatrixTo(const DisplayObject* space) const;

    DisplayContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
    DisplayObject* masked_ = nullptr;
    std::shared_ptr<DisplayObject> mask_;
    std::shared_ptr<Filter> filter_;
    double x_ = 0;
    double y_ = 0;
    double pivotX_ = 0;
    double pivotY_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double skewX_ = 0;
    double skewY_ = 0;
    double alpha_ = 1;
    Color color_ = white;
    bool visible_ = true;
    bool touchable_ = true;
    bool useHandCursor_ = false;
    bool leaving_ = false;
};

} // namespace fc::scene
