#pragma once

#include "platform/desktop/GlPage.h"
#include "platform/desktop/GlProgram.h"
#include "platform/scene/render/ChangedArea.h"
#include "platform/scene/render/Renderer.h"

#include <array>
#include <deque>
#include <optional>
#include <utility>

namespace fc::desktop {

class GlSurface;

/// Carries out draw lists with GL ES 3. What it makes on the GPU goes with the surface, which must outlive it.
///
/// While most of the screen stands still, as the scene behind a dialog whose button pulses does, each frame paints
/// again only the rectangle that has changed: in the window itself when the driver tells what the window's back buffer
/// still holds, and otherwise in a kept picture, which is then copied to the window. Under software GL a frame costs
/// the pixels that it covers, so this is what lets a screen where a small part moves cost little more than one that
/// stands still. A screen that changes over most of its area, such as a match in play, is drawn whole.
class GlRenderer final : public scene::Renderer {
public:
    explicit GlRenderer(GlSurface& surface);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Draws the frame in the window and presents it.
    void show(const scene::DrawList& frame) override;
    void pictureLost() override { pictureLost_ = true; }
    /// Draws the frame into memory.
    Bitmap capture(const scene::DrawList& frame);

    /// The names of the driver and of its version, for the log.
    std::string driverDescription() const override { return driver_; }

    /// The part of the last frame that was painted; the rest was copied from the kept picture.
    scene::PixelRect painted() const { return painted_; }

private:
    /// Null is the window.
    void drawFrame(const scene::DrawList& frame, scene::TexturePage* picture);
    /// Paints that part of the picture again.
    void paint(const scene::DrawList& frame, scene::TexturePage* picture, const scene::PixelRect& area);
    void copyKept(const scene::DrawList& frame, scene::TexturePage* picture);
    /// What the window's back buffer lacks of the frame, given what changed since the last one; the whole window
    /// when its picture is not known.
    scene::PixelRect changedSinceWindowShowed(const scene::PixelRect& changed, const scene::PixelRect& whole) const;
    /// How many frames ago the window's back buffer was drawn, 0 when unknown.
    int backBufferAge() const;
    /// Puts the window's back buffer on the screen.
    void present(const scene::DrawList& frame);
    void awaitFormerFrames();
    /// Brings a page's picture on the GPU up to date.
    void prepare(scene::TexturePage* page);
    void preparePagesOf(const scene::DrawList& list);
    void run(const scene::DrawList& list, scene::TexturePage* picture, std::optional<scene::PixelRect> area = {});
    void runCommand(const scene::DrawList& list, const scene::DrawCommand& command, bool inWindow,
                    const scene::PixelRect& clip);
    const GlProgram& programFor(const scene::DrawState& state);

    GlSurface& surface_;
    std::string driver_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    std::vector<GlProgram> programs_;
    /// The fences behind the last frames shown offscreen, GLsyncs.
    std::deque<void*> inFlight_;
    std::shared_ptr<GlPage::Graveyard> graveyard_ = std::make_shared<GlPage::Graveyard>();

    /// What changed in each of the last frames that the window showed, the latest first.
    std::array<scene::PixelRect, 3> windowChanges_;
    std::size_t windowChangeCount_ = 0;
    /// Whether the last frame went to the window rather than to a capture.
    bool windowHoldsLast_ = false;
    /// Whether the window is shown by copying parts of its back buffer, which then holds the last frame.
    bool copiesParts_ = false;
    bool pictureLost_ = false;
    /// The size of the last frame put on the screen.
    std::pair<int, int> presentedSize_;
    /// The frame before; and its picture, while `keeping_`.
    scene::DrawList last_;
    std::unique_ptr<scene::TexturePage> kept_;
    bool keeping_ = false;
    scene::PixelRect painted_;
    scene::AreaCommands areaCommands_;
};

} // namespace fc::desktop
