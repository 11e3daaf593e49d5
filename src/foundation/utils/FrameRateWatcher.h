#pragma once

#include "platform/runtime/Signal.h"

namespace fc::inline foundation {

/// Measures the frame rate while it is started and not paused.
class FrameRateWatcher : public Lifetime {
public:
    /// Starts counting afresh, one frame for each dispatch of the signal, such as the stage's `signalEnterFrame`.
    void start(Signal<double>& frameSignal);
    /// The figures stay.
    void stop() { subscription_.cancel(); }
    void pause() { paused = true; }
    void resume() { paused = false; }

    /// The lowest average rate over any stretch of that many seconds, or frames. NaN when there are no frames.
    double getLowestFPS(double interval, bool useFrames = false) const;

    bool paused = false;
    /// In seconds: the whole, and each frame.
    double duration = 0;
    std::vector<double> frames;
    double fps = 0;

private:
    void onFrame();

    double lastTime_ = 0;
    Subscription subscription_;
};

} // namespace fc::inline foundation
