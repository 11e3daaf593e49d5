#pragma once

#include "ui/controls/ProgressBar.h"

namespace fc::ui {

/// A bar that is stretched to the progress, so a nine-sliced one keeps its rounded end. It needs no mask.
class ProgressBarScale : public ProgressBar {
protected:
    void update() override
    {
        if (bar)
            bar->setWidth(filledWidth());
    }
};

} // namespace fc::ui
