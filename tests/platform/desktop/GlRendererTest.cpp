#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/GlSurface.h"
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

} // namespace
} // namespace fc::desktop
