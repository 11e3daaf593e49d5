#pragma once

#include "ui/controls/Progress.h"

namespace fc::ui {

/// A bar that is uncovered from the left: its picture is cropped, not squeezed.
class ProgressBar : public Progress {
public:
    ProgressBar() : clip_(add<scene::DisplayContainer>()) {}

    void addBar(std::shared_ptr<DisplayObject> newBar);

    /// Its margins inset the bar.
    Spacing spacingBar;
    std::shared_ptr<DisplayObject> bar;

protected:
    void update() override;
    void updateWidth() override;
    void updateHeight() override;
    double filledWidth() const { return shownProgress() * (w() - spacingBar.marginH()); }

private:
    std::shared_ptr<scene::DisplayContainer> clip_;
};

} // namespace fc::ui
