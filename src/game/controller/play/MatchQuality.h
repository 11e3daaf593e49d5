#pragma once

#include "platform/runtime/Window.h"

#include <algorithm>

namespace fc::game {

/// The value of CMain::matchQualityLevel. A small screen suggests a GPU that is too weak for a filter on every
/// footballer, and more so on a kind of device that is known to be slow.
inline unsigned chooseMatchQuality(const Screen& screen, bool slowDevice)
{
    const int size = std::max(screen.width, screen.height);
    if (size < 1300)
        return slowDevice ? 0 : 1;
    return slowDevice && size < 1800 ? 1 : 2;
}

} // namespace fc::game
