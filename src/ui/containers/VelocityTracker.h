#pragma once

#include "platform/runtime/Geometry.h"

#include <array>

namespace fc::ui {

/// Remembers how fast something moved over the last few frames. Times are milliseconds.
class VelocityTracker {
public:
    static constexpr int VELOCITY_MEMORY = 4;

    void reset(Point position, double time);
    /// Does nothing unless the time has advanced.
    void sample(Point position, double time);
    /// In units a second, with the newest samples weighing most.
    Point velocity() const;

private:
    /// Newest first.
    std::array<Point, VELOCITY_MEMORY> samples_;
    int count_ = 0;
    Point lastPosition_;
    double lastTime_ = 0;
};

} // namespace fc::ui
