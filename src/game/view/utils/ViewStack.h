#pragma once

#include "ui/containers/ViewStack.h"

namespace fc::game {

/// The stack of pages. It switches at once, and tells a page when it leaves.
class ViewStack : public ui::ViewStack {
public:
    /// Refreshes the current page.
    void update();

protected:
    void removeChildView(const View& view) override;
    std::shared_ptr<Animation> getShowAnimation(const View&) override { return nullptr; }
    std::shared_ptr<Animation> getHideAnimation(const View&) override { return nullptr; }
};

} // namespace fc::game
