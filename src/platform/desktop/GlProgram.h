#pragma once

#include "platform/scene/render/DrawList.h"

namespace fc::desktop {

/// The shaders for one way of shading and one filter. It lives as long as its context.
struct GlProgram {
    /// Throws std::runtime_error with the compiler's message.
    explicit GlProgram(const scene::DrawState& state);

    bool serves(const scene::DrawState& state) const;

    scene::Shading shading;
    const char* recolor;
    int constantCount;

    unsigned id;
    // The locations of the uniforms.
    int toClip;
    int parameters;
    int constants;
};

} // namespace fc::desktop
