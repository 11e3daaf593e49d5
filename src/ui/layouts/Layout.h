#pragma once

#include "ui/Align.h"

#include <memory>
#include <vector>

namespace fc::scene {
class DisplayContainer;
class DisplayObject;
} // namespace fc::scene

namespace fc::ui {

/// Chooses and measures the children that a layout places. Hidden children are neither moved nor counted, and nothing
/// happens until the owner calls update().
class Layout {
public:
    /// The target must outlive the layout, as it does when the layout sits in its `layout` slot.
    explicit Layout(scene::DisplayContainer& target, int gap = 0, HAlign horizontalAlign = HAlign::left,
                    VAlign verticalAlign = VAlign::top);
    virtual ~Layout() = default;

    /// The children to lay out while `automatic` is off.
    void add(std::shared_ptr<scene::DisplayObject> child);
    void remove(const scene::DisplayObject& child);

    int getTotalChildren() const;
    scene::DisplayObject& getChildAt(int index) const;

    /// Visits the children in layout order, hidden ones included.
    template <class F>
    void forEachChild(F visit) const
    {
        const int total = getTotalChildren();
        for (int i = 0; i < total; ++i)
            visit(getChildAt(reverse ? total - 1 - i : i));
    }

    /// The extent of the visible children together with the origin.
    double childrenWidth() const;
    double childrenHeight() const;

    /// Places the children. With `resize`, the target then takes their extent as its size.
    void update(bool resize = false) { place(resize); }

    int gap;
    HAlign horizontalAlign;
    VAlign verticalAlign;
    /// Whether all children of the target take part, rather than those given to add().
    bool automatic = true;
    bool reverse = false;

protected:
    using Children = std::vector<scene::DisplayObject*>;

    /// The base only sizes the target; a subclass calls it once the children stand.
    virtual void place(bool resize);

    Children visibleChildren() const;
    /// A masked object counts as far as its mask reaches.
    static double getWidth(const scene::DisplayObject& object);
    static double getHeight(const scene::DisplayObject& object);
    static double extentX(const Children& children);
    static double extentY(const Children& children);
    /// Moves the children by the whole pixels that align them within `room` to spare.
    static void shift(const Children& children, HAlign align, double room);
    static void shift(const Children& children, VAlign align, double room);

    scene::DisplayContainer& target_;

private:
    const std::vector<std::shared_ptr<scene::DisplayObject>>& children() const;

    std::vector<std::shared_ptr<scene::DisplayObject>> explicitChildren_;
};

} // namespace fc::ui
