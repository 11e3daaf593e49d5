#pragma once

#include "platform/scene/DisplayObject.h"

namespace fc::scene {

/// A rectangle of one colour, which color() reads and setColor() changes.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = white);

    /// The size before scaling.
    Point naturalSize() const { return size_; }
    void setNaturalSize(double width, double height) { size_ = {width, height}; }

    /// A quad that was made with no extent takes the size as its natural one.
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rect getBounds(const DisplayObject* space) const override;
    void paint(Painter& painter) override;

private:
    Point size_;
};

} // namespace fc::scene
