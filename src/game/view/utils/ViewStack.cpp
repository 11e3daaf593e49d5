/*
 * Hooks into the base stack to hand pages their covered width and to signal their removal.
 */
#include "game/view/utils/ViewStack.h"

#include "game/view/utils/VPage.h"

namespace fc::game {

void ViewStack::update()
{
    if (const auto view = std::dynamic_pointer_cast<VContainer>(current))
        view->update();
}

void ViewStack::removeChildView(const View& view)
{
    // Held before the removal, so that the page outlives it and can still signal.
    const auto page = std::dynamic_pointer_cast<VPage>(view);
    ui::ViewStack::removeChildView(view);
    if (page)
        page->signalHide.dispatch();
}

void ViewStack::positionView(const View& view)
{
    if (const auto page = std::dynamic_pointer_cast<VPage>(view))
        page->coveredR = coveredR;
    ui::ViewStack::positionView(view);
}

} // namespace fc::game
