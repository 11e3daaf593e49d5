#pragma once

#include "ui/layouts/Layout.h"

namespace fc::ui {

/// Lines the children up in rows that wrap at the target's width. It has no vertical alignment.
class LayoutFloat : public Layout {
public:
    using Layout::Layout;

protected:
    void place(bool resize) override;
};

} // namespace fc::ui
