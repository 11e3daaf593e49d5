#pragma once

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/scene/Stage.h"

namespace fc::desktop {

/// All that a process shows and plays with: the window and its stage, the renderer, the sound card and the picture
/// decoder. Make one after the loop and before the game; Loop::run() then returns when the window is closed.
class Desktop {
public:
    /// Throws DesktopError when there is no display or no GL ES 3. Without a sound card the game is silent.
    explicit Desktop(const WindowOptions& options);
    ~Desktop();

    Window& window() { return window_; }
    scene::Stage& stage() { return stage_; }
    std::string driverDescription() const { return renderer_.driverDescription(); }
    /// Empty when there is a sound card; otherwise why there is none.
    const std::string& whySilent() const { return whySilent_; }

    /// The stage as it now stands.
    Bitmap screenshot() { return renderer_.capture(stage_.paintFrame()); }

private:
    SdlWindow window_;
    GlRenderer renderer_{window_.surface()};
    scene::Stage stage_{window_};
    std::string whySilent_;
};

} // namespace fc::desktop
