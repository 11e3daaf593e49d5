#pragma once

#include "platform/desktop/GlPage.h"
#include "platform/desktop/GlProgram.h"
#include "platform/scene/render/Renderer.h"

#include <deque>

namespace fc::desktop {

class GlSurface;

/// Carries out draw lists with GL ES 3. What it makes on the GPU goes with the surface, which must outlive it.
class GlRenderer final : public scene::Renderer {
public:
    explicit GlRenderer(GlSurface& surface);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Draws the frame in the window and presents it.
    void show(const scene::DrawList& frame) override;
    /// Draws the frame into memory.
    Bitmap capture(const scene::DrawList& frame);

    /// The names of the driver and of its version, for the log.
    std::string driverDescription() const override { return driver_; }

private:
    void drawFrame(const scene::DrawList& frame, scene::TexturePage* picture);
    void awaitFormerFrames();
    /// Brings a page's picture on the GPU up to date.
    void prepare(scene::TexturePage* page);
    void preparePagesOf(const scene::DrawList& list);
    /// Null is the window.
    void run(const scene::DrawList& list, scene::TexturePage* picture);
    void runCommand(const scene::DrawList& list, const scene::DrawCommand& command, bool inWindow);
    const GlProgram& programFor(const scene::DrawState& state);

    GlSurface& surface_;
    std::string driver_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    std::vector<GlProgram> programs_;
    /// The fences behind the last frames shown offscreen, GLsyncs.
    std::deque<void*> inFlight_;
    std::shared_ptr<GlPage::Graveyard> graveyard_ = std::make_shared<GlPage::Graveyard>();
};

} // namespace fc::desktop
