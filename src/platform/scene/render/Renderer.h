#pragma once

#include <string>

namespace fc::scene {

struct DrawList;

/// Where the stage sends each frame that differs from the last.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void show(const DrawList& frame) = 0;
    /// The window has lost what it showed, as when it was covered: the next frame is to be shown whole, even where it
    /// has not changed.
    virtual void pictureLost() {}
    /// Names the GPU and its driver.
    virtual std::string driverDescription() const { return {}; }
};

} // namespace fc::scene
