#pragma once

#include "ui/controls/Progress.h"
#include "ui/display/RadialImage.h"

namespace fc::ui {

/// Uncovers a texture clockwise, like the hand of a clock.
class ProgressCircle : public Progress {
public:
    /// It starts at the top unless told otherwise.
    void addCircle(const scene::Texture& texture, double startAngle = -std::numbers::pi / 2);

    std::shared_ptr<RadialImage> circle;

protected:
    void update() override;
};

} // namespace fc::ui
