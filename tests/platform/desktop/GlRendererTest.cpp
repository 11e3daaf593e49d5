#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/GlSurface.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/render/ChangedArea.h"
#include "platform/scene/render/Filter.h"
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

/// A renderer that paints only what changed, in a picture that it keeps and in the window, against one of its own for
/// each frame, which draws it whole.
class KeptPictureTest : public testing::Test {
protected:
    static constexpr int width = 320;
    static constexpr int height = 200;
    static constexpr scene::PixelRect whole{0, 0, width, height};

    static bool software() { return setenv("LIBGL_ALWAYS_SOFTWARE", "1", false) == 0; }

    /// Draws the scene as it now stands, and gives the part that the keeping renderer painted.
    scene::PixelRect draw(std::string_view what)
    {
        const scene::DrawList frame = screen.stage.paintFrame();
        const Bitmap kept = renderer.capture(frame);
        GlRenderer fresh(surface);
        const Bitmap drawn = fresh.capture(frame);
        EXPECT_TRUE(kept.pixels == drawn.pixels) << what << ": " << differing(kept, drawn) << " bytes differ";

        // The offscreen window keeps its picture from frame to frame, as a window whose back buffer is a frame old.
        inWindow.show(frame);
        if (frame.width == width && frame.height == height) {
            const Bitmap shown = windowPixels();
            EXPECT_TRUE(shown.pixels == drawn.pixels)
                << what << " in the window: " << differing(shown, drawn) << " bytes differ";
        }
        return renderer.painted();
    }

    /// Top row first.
    Bitmap windowPixels()
    {
        Bitmap bitmap(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        const std::size_t row = width * Bitmap::bytesPerPixel;
        for (std::size_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(bitmap.pixels.begin() + top * row, bitmap.pixels.begin() + (top + 1) * row,
                             bitmap.pixels.begin() + bottom * row);
        return bitmap;
    }

    /// Draws the frame until the renderer keeps its picture: the first of a still screen is drawn straight, the next
    /// whole into the picture.
    void settle()
    {
        draw("settling");
        draw("settling");
    }

    static std::size_t differing(const Bitmap& a, const Bitmap& b)
    {
        std::size_t count = 0;
        for (std::size_t byte = 0; byte < std::min(a.pixels.size(), b.pixels.size()); ++byte)
            count += a.pixels[byte] != b.pixels[byte];
        return count;
    }

#if defined(__SANITIZE_ADDRESS__)
    const __lsan::ScopedDisabler driverCaches;
#endif
    const bool software_ = software();
    GlSurface surface{{.width = width, .height = height, .offscreen = true}};
    GlRenderer renderer{surface};
    GlRenderer inWindow{surface};
    test::TestStage screen{width, height};
};

TEST_F(KeptPictureTest, APulseOverAStillSceneIsAllThatIsPaintedAgain)
{
    // A still scene in many commands, a masked part, and a button over them that pulses.
    for (int layer = 0; layer < 20; ++layer)
        screen.root().add<scene::Quad>(width, height, 0x204060 + layer)->setAlpha(0.3);
    const auto masked = screen.root().add<scene::DisplayContainer>();
    masked->setMask(std::make_shared<scene::Quad>(100, 60));
    masked->add<scene::Quad>(200, 200, 0x80C040);
    const auto button = screen.root().add<scene::Image>(scene::Texture::fromColor(60, 30, 0xFFCC00));
    button->setPosition(200, 150);
    settle();

    for (const double alpha : {0.9, 0.8, 0.7, 0.8}) {
        button->setAlpha(alpha);
        EXPECT_EQ(draw("the button pulses"), (scene::PixelRect{200, 150, 260, 180})) << alpha;
        EXPECT_EQ(inWindow.painted(), (scene::PixelRect{200, 150, 260, 180})) << alpha;
    }
    EXPECT_EQ(draw("nothing changes"), scene::PixelRect{});

    // What lies under the masked part is painted again with it, within the old and the new place of its mask.
    masked->setX(10);
    EXPECT_EQ(draw("the masked part moves"), (scene::PixelRect{0, 0, 110, 60}));
    masked->getChildAt(0)->setY(-100);
    draw("the masked part moves within its mask");
}

TEST_F(KeptPictureTest, WhatLiesOverAPartThatMovesIsPaintedOverItAgain)
{
    // The same texture, so that the parts share a draw call with those over and under them.
    const auto texture = scene::Texture::fromColor(40, 40, 0x3366FF, 0.6);
    screen.root().add<scene::Quad>(width, height, 0x102030);
    const auto moving = screen.root().add<scene::Image>(texture);
    const auto opaque = screen.root().add<scene::Quad>(60, 60, 0xFFFFFF);
    opaque->setPosition(100, 50);
    const auto clear = screen.root().add<scene::Image>(texture);
    clear->setPosition(180, 50);
    clear->setScale(2);
    settle();

    for (int step = 1; step <= 8; ++step) {
        moving->setPosition(step * 30, 60);
        const scene::PixelRect painted = draw("the part moves under still ones");
        EXPECT_LT(scene::areaOf(painted), scene::areaOf(whole) / 4) << step;
    }
    clear->setAlpha(0.5);
    draw("the transparent one over it changes");
    clear->setVisible(false);
    draw("the transparent one goes");
}

TEST_F(KeptPictureTest, ADialogThatOpensAndClosesLeavesThePictureBehindItAsItWas)
{
    screen.root().add<scene::Quad>(width, height, 0x204060);
    for (int tile = 0; tile < 12; ++tile)
        screen.root().add<scene::Quad>(20, 20, 0xC08040 + tile)->setPosition(tile * 25, tile * 15);
    settle();

    // A dialog whose shade covers the screen; it grows in, stands with a pulsing button, and goes.
    const auto dialog = screen.root().add<scene::DisplayContainer>();
    dialog->add<scene::Quad>(width, height, 0x000000)->setAlpha(0.5);
    const auto box = dialog->add<scene::Quad>(160, 100, 0xEEEEEE);
    box->setPosition(80, 50);
    const auto ok = dialog->add<scene::Quad>(40, 20, 0x20A020);
    ok->setPosition(140, 120);
    EXPECT_EQ(draw("the dialog opens"), whole);
    for (const double scale : {1.1, 1.0}) {
        box->setScale(scale);
        draw("the dialog grows in");
    }
    settle();
    for (const double alpha : {0.8, 0.6, 0.8}) {
        ok->setAlpha(alpha);
        EXPECT_EQ(draw("its button pulses"), (scene::PixelRect{140, 120, 180, 140})) << alpha;
    }
    dialog->removeFromParent();
    EXPECT_EQ(draw("the dialog closes"), whole);

    // A small dialog with no shade paints again only its own place when it goes.
    settle();
    const auto callout = screen.root().add<scene::Quad>(50, 30, 0xFFFFFF);
    callout->setPosition(10, 10);
    EXPECT_EQ(draw("a callout opens"), (scene::PixelRect{10, 10, 60, 40}));
    callout->removeFromParent();
    EXPECT_EQ(draw("the callout closes"), (scene::PixelRect{10, 10, 60, 40}));
}

TEST_F(KeptPictureTest, AWindowOfAnotherSizeIsDrawnWhole)
{
    screen.root().add<scene::Quad>(width, height, 0x204060);
    const auto button = screen.root().add<scene::Quad>(40, 20, 0xFFCC00);
    settle();
    screen.window.resize(400, 240);
    screen.frames();
    EXPECT_EQ(draw("the window grows"), (scene::PixelRect{0, 0, 400, 240}));
    settle();
    button->setAlpha(0.5);
    EXPECT_EQ(draw("the button pulses in the larger window"), (scene::PixelRect{0, 0, 40, 20}));
    screen.window.resize(width, height);
    screen.frames();
    EXPECT_EQ(draw("the window shrinks back"), whole);
}

TEST_F(KeptPictureTest, WhatIsReadFromALayerThatChangedIsPaintedAgain)
{
    // Both shadows are drawn through the same layers, one after the other.
    screen.root().add<scene::Quad>(width, height, 0xDDDDDD);
    const auto first = screen.root().add<scene::Quad>(40, 40, 0xFF0000);
    first->setPosition(20, 20);
    first->setFilter(std::make_shared<scene::DropShadowFilter>());
    const auto second = screen.root().add<scene::Quad>(40, 40, 0x0000FF);
    second->setPosition(200, 120);
    second->setFilter(std::make_shared<scene::DropShadowFilter>());
    settle();
    for (const double alpha : {0.8, 0.6}) {
        first->setAlpha(alpha);
        draw("the first pulses");
    }
    // Only what is drawn on the layer changes; the screen takes it through the same triangles as before.
    first->setColor(0x00FF00);
    draw("the first changes its colour");
    second->setX(210);
    draw("the second moves");
}

TEST_F(KeptPictureTest, AScreenInMotionIsDrawnStraightAndKeptAgainOnceItStandsStill)
{
    const auto field = screen.root().add<scene::DisplayContainer>();
    for (int row = 0; row < 10; ++row)
        field->add<scene::Quad>(width * 2, 10, 0x208020 + row * 0x000800)->setY(row * 20);
    for (int frame = 1; frame <= 3; ++frame) {
        field->setX(-frame * 5);
        EXPECT_EQ(draw("the camera pans"), whole) << frame;
    }
    EXPECT_EQ(draw("the camera stops and the picture is made"), whole);
    const auto ball = screen.root().add<scene::Quad>(8, 8, 0xFFFFFF);
    EXPECT_EQ(draw("only the ball appears"), (scene::PixelRect{0, 0, 8, 8}));
}

} // namespace
} // namespace fc::desktop
