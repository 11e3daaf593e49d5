#pragma once

namespace fc::game {

/// The pitch, in metres: x runs along it from the home goal, and y across.
struct DataMatch {
    static constexpr double fieldWidth = 100;
    static constexpr double fieldHeight = 67;
    /// Pixels to a metre.
    static constexpr double fieldScale = 18;
    static constexpr double goalWidth = 8.6;
    static constexpr double goalDepth = 3.1;
    static constexpr double goalHeight = 3.44;
    static constexpr double barWidth = 0.2;
    /// The share of its speed that the ball keeps at a bounce.
    static constexpr double bounceRate = 0.7;
    /// As they are drawn.
    static constexpr double playerHeight = 2.7;
    static constexpr double ballDiameter = 0.45;
    /// The tilt of the stadium view, -48 degrees.
    static constexpr double cameraAngle = -0.8377580409572781;

    /// Seconds that a match lasts unless it says otherwise.
    double matchDuration = 0;
};

} // namespace fc::game
