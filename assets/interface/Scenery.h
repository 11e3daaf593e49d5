#pragma once

#include "interface/Kit.h"

// The sunny stadium that stands behind pages, tiles and the splash screen.
namespace art {

/// A pitch in perspective: a trapezium whose near and far edges are level.
struct PitchView {
    double centreX, nearY, farY, nearWidth, farWidth;
    bool fromTouchline = false; // Otherwise it is seen from behind a goal.

    /// Where a spot of the pitch appears, given in metres along it and across it.
    Point project(Point metres) const;
};

/// Mown stripes and markings.
void drawPitch(Canvas& canvas, const PitchView& view, double lineWidth);
/// Sky, stands and grass that fill the canvas. The grass begins at `horizon`.
void drawGround(Canvas& canvas, double horizon, Color skyColor = blue);
/// The ground with a pitch that runs out of the picture.
Canvas stadiumScene(int width, int height, double horizonShare, Color skyColor = blue);
void confetti(Canvas& canvas, int pieces);

} // namespace art
