#pragma once

#include "platform/scene/DisplayObject.h"

#include <vector>

namespace fc::scene {

/// A node that owns others and draws them in order, the last on top.
class DisplayContainer : public DisplayObject {
public:
    ~DisplayContainer() override;

    /// Puts the child on top and hands it back: `title_ = addChild(theme.text(...));`.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        addChildAt(child, numChildren());
        return child;
    }

    /// Makes a child and puts it on top: `icon_ = add<Image>(texture);`.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// Takes the child from its former parent, or moves it when it already is a child. The index is clamped.
    virtual void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Every removal comes through here. An index out of range does nothing.
    virtual void removeChildAt(int index, bool dispose = false);
    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject& child, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const { return children_.at(index); }
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, int index);
    /// Whether the object is this one or lies inside it, at any depth.
    bool contains(const DisplayObject& object) const { return object.isInside(*this); }
    /// A stable sort that allocates nothing and is quick on children that are nearly in order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& drawnBefore);

    /// A touch group is hit in place of its children.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool touchGroup) { touchGroup_ = touchGroup; }

    /// The union of the children's bounds, the invisible ones included.
    Rect getBounds(const DisplayObject* space) const override;
    DisplayObject* hitTest(Point local) override;
    void paint(Painter& painter) override;
    /// Disposes the children too.
    void dispose() override;

private:
    DisplayContainer* asContainer() final { return this; }
    static void setStage(DisplayObject& object, Stage* stage);
    static void announce(DisplayObject& object, Signal<> DisplayObject::*signal);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool touchGroup_ = false;
};

} // namespace fc::scene
