#pragma once

#include "platform/scene/FrameAnimation.h"
#include "platform/scene/PerspectiveContainer.h"

namespace fc::game {

/// A picture that can be turned in space. Whoever makes an animated one adds its frameAnimation() to a juggler.
class Image3D : public scene::PerspectiveContainer {
public:
    explicit Image3D(scene::Texture texture) : image(add<scene::Image>(std::move(texture))) {}
    explicit Image3D(std::vector<scene::Texture> frames, double fps = 12)
        : image(add<scene::FrameAnimation>(std::move(frames), fps))
    {}

    const scene::Texture& texture() const { return image->texture(); }
    void setTexture(scene::Texture texture) { image->setTexture(std::move(texture)); }
    /// Null for a still picture.
    std::shared_ptr<scene::FrameAnimation> frameAnimation() const
    {
        return std::dynamic_pointer_cast<scene::FrameAnimation>(image);
    }

    const std::shared_ptr<scene::Image> image;
};

} // namespace fc::game
