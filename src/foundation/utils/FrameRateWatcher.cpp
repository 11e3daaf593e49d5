/*
 * Records the length of each frame between signals and derives average rates from these lengths.
 */
#include "foundation/utils/FrameRateWatcher.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"

#include <utility>

namespace fc::inline foundation {

void FrameRateWatcher::start(Signal<double>& frameSignal)
{
    subscription_ = frameSignal.add(this, [this] { onFrame(); });
    frames.clear();
    duration = 0;
    lastTime_ = Loop::current().runTime();
}

void FrameRateWatcher::onFrame()
{
    const double now = Loop::current().runTime();
    // The run time is in milliseconds. The clock moves on even while paused, so the first frame
    // after a pause does not include it.
    const double elapsed = (now - std::exchange(lastTime_, now)) * 0.001;
    if (paused)
        return;
    duration += elapsed;
    frames.push_back(elapsed);
    fps = static_cast<double>(frames.size()) / duration;
}

double FrameRateWatcher::getLowestFPS(double interval, bool useFrames) const
{
    std::optional<double> lowest;
    for (std::size_t first = 0; first < frames.size(); ++first) {
        double count = 0;
        double seconds = 0;
        // Refers to whichever counter measures the stretch, so the loop below serves both units.
        const double& length = useFrames ? count : seconds;
        for (std::size_t i = first; i < frames.size() && length < interval; ++i, ++count)
            seconds += frames[i];
        // The frames left are too few for a full stretch, and later starts have fewer still. If
        // even the first start falls short, the average of all frames is given.
        if (length < interval)
            return lowest.value_or(count / seconds);
        // With frames of 0.1, 0.1 and 0.5 s and an interval of 0.5 s, the stretches give 3/0.7,
        // 2/0.6 and 1/0.5, so the lowest is 2.
        lowest = std::min(lowest.value_or(infinity), count / seconds);
    }
    return lowest.value_or(notANumber);
}

} // namespace fc::inline foundation
