#include "support/desktop/RenderedStage.h"

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlSurface.h"
#include "platform/desktop/Pictures.h"

#include <cstdlib>

namespace fc::test {
namespace {

struct SharedGl {
    desktop::GlSurface surface{{.width = 16, .height = 16, .offscreen = true}};
    desktop::GlRenderer renderer{surface};
};

desktop::GlRenderer& sharedRenderer()
{
    // The same pixels on every machine, and a process that a test runner's signal still ends.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", false);
    // Never destroyed: a texture's pixels exist only in the context that first drew it.
    static auto* const gl = new SharedGl();
    return gl->renderer;
}

} // namespace

Bitmap render(scene::Stage& stage)
{
    return sharedRenderer().capture(stage.paintFrame());
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    desktop::savePng(bitmap, file);
}

scene::Color colorAt(const Bitmap& bitmap, int x, int y)
{
    const std::uint8_t* pixel = bitmap.pixel(x, y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

RenderedStage::RenderedStage(int width, int height) : TestStage(width, height)
{
    PictureDecoder::install(std::make_unique<desktop::SdlPictureDecoder>());
}

void screenshot(scene::Stage& stage, const std::string& name)
{
    if (const char* folder = std::getenv("FC_SCREENSHOTS"))
        savePng(render(stage), std::filesystem::path(folder) / (name + ".png"));
}

void RenderedStage::screenshot(const std::string& name)
{
    if (onScreenshot)
        onScreenshot(name);
    test::screenshot(stage, name);
}

} // namespace fc::test
