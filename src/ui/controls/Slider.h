#pragma once

#include "ui/controls/ProgressBar.h"
#include "ui/listeners/TouchListener.h"

namespace fc::ui {

class Callout;

/// A progress bar that the player sets, with the middle of its cursor under the finger.
class Slider : public ProgressBar {
public:
    Slider();

    /// `offsetX` is the transparent margin on each side of the cursor's picture.
    void addCursor(std::shared_ptr<DisplayObject> newCursor, double offsetX = 0);
    /// Shows the value by the cursor from the first touch on. Add the cursor first.
    void addCallout(std::shared_ptr<Callout> newCallout);

    void setH(double h) override;

    /// With the progress, at the start of a touch and at every move. Setting the progress dispatches nothing.
    Signal<double> signalChange;
    std::shared_ptr<DisplayObject> cursor;
    double cursorOffsetX = 0;
    std::shared_ptr<Callout> callout;

protected:
    void update() override;

private:
    void moveTo(double x);
    double cursorWidth() const { return cursor ? cursor->width() - 2 * cursorOffsetX : 0; }

    TouchListener touchListener_{this};
};

} // namespace fc::ui
