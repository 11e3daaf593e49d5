#pragma once

#include "platform/scene/text/TextField.h"

namespace fc::scene {

/// The frame rate and the number of draw calls, brought up to date every second.
class StatsDisplay : public TextField {
public:
    explicit StatsDisplay(Stage& stage);

private:
    int frames_ = 0;
    double seconds_ = 0;
};

} // namespace fc::scene
