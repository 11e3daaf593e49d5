#pragma once

#include "platform/scene/DisplayContainer.h"
#include "ui/containers/Component.h"

namespace fc::ui {

/// The base of every widget and view.
class Container : public Component<scene::DisplayContainer> {
public:
    /// Converts two opposite corners, so under a rotation or a mirroring the result is not a bounding box.
    Rect localToGlobalBounds(const Rect& rect) const;

    /// The `w` and `h` of a Container; the measured size of any other object, which writing rescales.
    static double getWidth(const scene::DisplayObject& object);
    static double getHeight(const scene::DisplayObject& object);
    static void setWidth(scene::DisplayObject& object, double width);
    static void setHeight(scene::DisplayObject& object, double height);
    using DisplayContainer::setHeight;
    using DisplayContainer::setWidth;
};

} // namespace fc::ui
