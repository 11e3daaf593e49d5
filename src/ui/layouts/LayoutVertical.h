#pragma once

#include "ui/layouts/Layout.h"

namespace fc::ui {

/// Stacks the children in a column, on whole pixels.
class LayoutVertical : public Layout {
public:
    using Layout::Layout;

protected:
    void place(bool resize) override;
};

} // namespace fc::ui
