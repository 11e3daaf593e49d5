#pragma once

#include "platform/scene/DisplayObject.h"

#include <vector>

namespace fc::scene {

/// A node that owns others and draws them in order, the last on top.
class DisplayContainer : public DisplayObject {
public:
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

    /// Takes the child from its former parent, or moves it when it already is a child.
    virtual void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    virtual void removeChildAt(int index, bool dispose = false);
    /// Does nothing for an object that is not a child.
    void removeChild(const DisplayObject& child, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject& child) const;

    Rect getBounds(const DisplayObject* space) const override;
    DisplayObject* hitTest(Point local) override;
    /// Disposes the children too.
    void dispose() override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

} // namespace fc::scene
