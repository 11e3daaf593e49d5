#pragma once

#include "platform/desktop/GlPage.h"
#include "platform/desktop/GlProgram.h"
#include "platform/scene/render/Renderer.h"

#include <deque>
#include <limits>

namespace fc::desktop {

class GlSurface;

/// Carries out draw lists with GL ES 3. What it makes on the GPU goes with the surface, which must outlive it.
///
/// The first commands of a frame that have stood still for a few frames, such as the scene behind a dialog whose button
/// pulses, are drawn once into a kept picture, which later frames copy before they draw the rest. Under software GL a
/// frame costs the pixels that it covers, so this is what lets a screen where a small part moves cost little more than
/// one that stands still.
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

    /// How many of the last frame's first commands were copied from the kept picture rather than drawn.
    std::size_t keptCommands() const { return keptCount_; }

private:
    void drawFrame(const scene::DrawList& frame, scene::TexturePage* picture);
    /// Makes or drops the kept picture for this frame, and gives how many of its commands it holds.
    std::size_t keep(const scene::DrawList& frame);
    void awaitFormerFrames();
    /// Brings a page's picture on the GPU up to date.
    void prepare(scene::TexturePage* page);
    void preparePagesOf(const scene::DrawList& list);
    /// Null is the window.
    void run(const scene::DrawList& list, scene::TexturePage* picture, std::size_t first = 0,
             std::size_t end = std::numeric_limits<std::size_t>::max());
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

    /// The frame before, and how many first commands it had in common with the one before it.
    scene::DrawList last_;
    std::size_t lastCommon_ = 0;
    /// The picture of the first `keptCount_` commands of `keptFrom_`.
    std::unique_ptr<scene::TexturePage> kept_;
    scene::DrawList keptFrom_;
    std::size_t keptCount_ = 0;
};

} // namespace fc::desktop
