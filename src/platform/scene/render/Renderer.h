#pragma once

#include <string>

namespace fc::scene {

struct DrawList;

/// Where the stage sends each frame that differs from the last.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void show(const DrawList& frame) = 0;
    /// Names the GPU and its driver.
    virtual std::string driverDescription() const { return {}; }
};

} // namespace fc::scene
