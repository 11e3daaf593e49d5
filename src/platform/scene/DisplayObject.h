#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Signal.h"

#include <memory>
#include <string>

namespace fc::scene {

class DisplayContainer;

/// A node of the display tree. Its parent owns it; a view that needs a child later keeps a shared_ptr to it too.
class DisplayObject : public Lifetime, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    /// How tests find the object.
    std::string name;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);

    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double pivotX);
    void setPivotY(double pivotY);
    void setPivot(double pivotX, double pivotY);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double scale() const { return scaleX_; }
    void setScaleX(double scaleX);
    void setScaleY(double scaleY);
    void setScale(double scale);

    /// In radians, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double rotation);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable);

    /// The size of the bounds in the parent's space. Writing it rescales the object.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The bounds in the space of any object of the same tree.
    virtual Rect getBounds(const DisplayObject* space) const = 0;
    /// The topmost touchable object under a point of this object's own space, or null.
    virtual DisplayObject* hitTest(Point local);
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    DisplayContainer* parent() const { return parent_; }
    /// The object stays valid until the loop's turn ends, even when the parent was its only owner.
    void removeFromParent(bool dispose = false);

    /// Drops the object's listeners and the callbacks that it owns. It may be called twice and leaves a valid object.
    virtual void dispose();

private:
    friend class DisplayContainer;

    DisplayContainer* parent_ = nullptr;
    double x_ = 0;
    double y_ = 0;
    double pivotX_ = 0;
    double pivotY_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
};

} // namespace fc::scene
