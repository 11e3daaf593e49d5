#pragma once

#include "ui/Spacing.h"
#include "ui/containers/Container.h"
#include "ui/text/Text.h"

namespace fc::ui {

/// The base of the indicators: a progress from 0 to 1, with a background, a foreground and a label that follow the
/// size. Add the parts first, then size it and set a progress.
class Progress : public Container {
public:
    void addBackground(std::shared_ptr<DisplayObject> newBackground);
    void addForeground(std::shared_ptr<DisplayObject> newForeground);
    void addLabel(std::shared_ptr<Text> newLabel);

    /// -1 until it is first set. Writing snaps to `step`, then keeps it between 0 and 1.
    double progress() const { return progress_; }
    void setProgress(double progress);
    /// The progress over the width of the range. It runs from 0, whatever `min` is.
    double value() const { return (max - min) * progress_; }
    void setValue(double value) { setProgress(value / (max - min)); }

    void setW(double w) override;
    void setH(double h) override;

    double min = 0;
    double max = 1;
    /// In units of the value. Nothing snaps unless it is above 0 and at most `max`.
    double step = -1;
    /// Its left and right paddings inset the label.
    Spacing spacing;
    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<DisplayObject> foreground;
    std::shared_ptr<Text> label;

protected:
    /// Shows the progress.
    virtual void update() {}
    virtual void updateWidth();
    virtual void updateHeight();
    /// The progress, with 0 for one that was never set.
    double shownProgress() const { return std::max(0.0, progress_); }

private:
    double progress_ = -1;
};

} // namespace fc::ui
