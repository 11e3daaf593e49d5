#pragma once

#include "ui/layouts/Layout.h"

namespace fc::ui {

/// Lines the children up in a row, on whole pixels.
class LayoutHorizontal : public Layout {
public:
    using Layout::Layout;

protected:
    void place(bool resize) override;
};

} // namespace fc::ui
