#pragma once

#include "ui/containers/ViewStack.h"

namespace fc::game {

/// The stack of pages. It switches at once, and tells a page when it leaves.
class ViewStack : public ui::ViewStack {
public:
    /// Refreshes the current page.
    void update();

    /// How far in from the right edge something laid over the stack covers its pages. A page keeps its controls and
    /// figures out of it.
    double coveredR = 0;

protected:
    void removeChildView(const View& view) override;
    void positionView(const View& view) override;
    std::shared_ptr<Animation> getShowAnimation(const View&) override { return nullptr; }
    std::shared_ptr<Animation> getHideAnimation(const View&) override { return nullptr; }
};

} // namespace fc::game
