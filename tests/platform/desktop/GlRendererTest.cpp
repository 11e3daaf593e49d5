#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/GlSurface.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "support/scene/TestStage.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace fc::desktop {
namespace {

TEST(GlRendererTest, OffscreenTheDriverFallsNoMoreThanTwoFramesBehind)
{
#if defined(__SANITIZE_ADDRESS__)
    // The driver keeps a few blocks until the process ends, after it has been unloaded and can no longer be named.
    const __lsan::ScopedDisabler driverCaches;
#endif
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
    GlSurface surface({.width = 1280, .height = 720, .offscreen = true});
    GlRenderer renderer(surface);
    test::TestStage scene(1280, 720);
    // Enough to keep the driver busy for a while.
    for (int layer = 0; layer < 200; ++layer)
        scene.root().add<scene::Quad>(1280, 720, 0x204060)->setAlpha(0.5);
    const scene::DrawList frame = scene.stage.paintFrame();

    renderer.show(frame);
    const GLsync first = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    for (int later = 0; later < 3; ++later)
        renderer.show(frame);
    GLint status = 0;
    glGetSynciv(first, GL_SYNC_STATUS, 1, nullptr, &status);
    glDeleteSync(first);
    EXPECT_EQ(status, GL_SIGNALED);
}

TEST(GlRendererTest, WhatStandsStillIsDrawnOnceAndTheRestOverItAsIfAllWereDrawn)
{
#if defined(__SANITIZE_ADDRESS__)
    const __lsan::ScopedDisabler driverCaches;
#endif
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
    GlSurface surface({.width = 320, .height = 200, .offscreen = true});
    GlRenderer renderer(surface);
    test::TestStage scene(320, 200);
    // A still scene in one command, a masked part in another, and a button over both that pulses in a third.
    for (int layer = 0; layer < 20; ++layer)
        scene.root().add<scene::Quad>(320, 200, 0x204060 + layer)->setAlpha(0.3);
    const auto masked = scene.root().add<scene::DisplayContainer>();
    masked->setMask(std::make_shared<scene::Quad>(100, 60));
    masked->add<scene::Quad>(200, 200, 0x80C040);
    const auto button = scene.root().add<scene::Image>(scene::Texture::fromColor(60, 30, 0xFFCC00));
    button->setPosition(200, 150);

    const auto frameAt = [&](double alpha) {
        button->setAlpha(alpha);
        return scene.stage.paintFrame();
    };
    for (const double alpha : {1.0, 0.9, 0.8, 0.7}) {
        const scene::DrawList frame = frameAt(alpha);
        const Bitmap drawn = renderer.capture(frame);
        // A renderer of its own draws every command.
        GlRenderer whole(surface);
        EXPECT_EQ(whole.capture(frame).pixels, drawn.pixels) << alpha;
        EXPECT_EQ(whole.keptCommands(), 0U);
    }
    EXPECT_EQ(renderer.keptCommands(), frameAt(0.7).commands.size() - 1) << "all but the button";

    // A change behind the button draws the whole frame again.
    masked->setX(10);
    const scene::DrawList moved = scene.stage.paintFrame();
    const Bitmap drawn = renderer.capture(moved);
    EXPECT_EQ(renderer.keptCommands(), 1U) << "only the still scene in front of the move";
    GlRenderer whole(surface);
    EXPECT_EQ(whole.capture(moved).pixels, drawn.pixels);
}

} // namespace
} // namespace fc::desktop
