/*
 * Counts frame events and their elapsed seconds and, once at least a second has gathered, replaces
 * its own text with the average rate and the length of the stage's draw list.
 */
#include "platform/scene/render/StatsDisplay.h"

#include "platform/scene/Stage.h"
#include "platform/scene/render/DrawList.h"

#include <fmt/format.h>

namespace fc::scene {

StatsDisplay::StatsDisplay(Stage& stage) : TextField(0, 0, {}, {.size = 14, .color = white, .bold = true})
{
    setAutoSize(AutoSize::bothDirections);
    setStyle(TextStyle{TextShadow{.offset = {1, 1}, .alpha = 1}});
    setTouchable(false);
    signalEnterFrame.add(this, [this, &stage](double elapsed) {
        ++frames_;
        seconds_ += elapsed;
        if (seconds_ < 1)
            return;
        // 90 frames in 1.5 seconds read as 60 fps.
        setText(fmt::format("{:.0f} fps, {} draw calls", frames_ / seconds_, stage.paintFrame().commands.size()));
        frames_ = 0;
        seconds_ = 0;
    });
}

} // namespace fc::scene
