#pragma once

#include "platform/runtime/Bitmap.h"
#include "support/scene/TestStage.h"

#include <filesystem>
#include <functional>

namespace fc::test {

/// Draws the stage as it stands, with the real renderer on software GL. GL starts with the first call.
Bitmap render(scene::Stage& stage);
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);
/// Saves the stage's picture as `name`.png in the folder that FC_SCREENSHOTS names. Does nothing when it is not set.
void screenshot(scene::Stage& stage, const std::string& name);
/// 0xRRGGBB.
scene::Color colorAt(const Bitmap& bitmap, int x, int y);

/// A TestStage that can be looked at. It also installs the real picture decoder.
class RenderedStage : public TestStage {
public:
    explicit RenderedStage(int width = 1280, int height = 720);

    Bitmap render() { return test::render(stage); }
    /// Saves the picture as `name`.png in the folder that FC_SCREENSHOTS names. Does nothing when it is not set.
    void screenshot(const std::string& name);

protected:
    /// Looks at each screen that a test names, whether it is saved or not.
    std::function<void(const std::string& name)> onScreenshot;
};

} // namespace fc::test
