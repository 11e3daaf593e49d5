#pragma once

#include "platform/scene/texture/Texture.h"

namespace fc::scene {

class DisplayObject;

/// A texture that display objects are drawn into. It starts transparent and keeps what it is given.
class RenderTexture {
public:
    /// The size is in points.
    RenderTexture(double width, double height, double scale = 1);

    /// Draws the object as it now is, placed as it would be in a parent.
    void draw(DisplayObject& object);
    void clear();

    const Texture& texture() const { return texture_; }

private:
    Texture texture_;
};

} // namespace fc::scene
