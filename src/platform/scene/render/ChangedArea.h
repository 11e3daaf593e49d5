#pragma once

#include "platform/scene/render/DrawList.h"

namespace fc::scene {

/// A rectangle outside which two frames paint the same pixels, so that a renderer which keeps the picture of the
/// first has only that rectangle to paint again. It holds every triangle that one frame paints and the other does not,
/// in both places, since whatever lies under or over one of them in either frame must be painted again too. A frame of
/// another size or background has changed whole.
PixelRect changedArea(const DrawList& before, const DrawList& after);

/// Which of a list's commands paint an area again: those on the list's own picture that reach into it, and those on
/// layers that they read, directly or through other layers. Commands on a layer draw the whole of their part, for a
/// layer holds the pictures of several objects in turn. It keeps its memory from frame to frame.
class AreaCommands {
public:
    /// One flag for each command, valid until the next call.
    const std::vector<bool>& choose(const DrawList& list, const PixelRect& area);

private:
    std::vector<bool> chosen_;
    std::vector<const TexturePage*> read_;
};

/// The pixels that a command's triangles may touch, within its clip.
PixelRect reachOf(const DrawList& list, const DrawCommand& command);

PixelRect intersection(const PixelRect& a, const PixelRect& b);
/// The smallest rectangle that holds both.
PixelRect unionOf(const PixelRect& a, const PixelRect& b);
long long areaOf(const PixelRect& rect);

} // namespace fc::scene
