/*
 * Lists requests for multiple selection and hands the chosen ones to the callback from setup().
 * The list and the toggle must exist before setup(), which stores the callback, fills the list and
 * then selects every row. That order matters, because selectAll() counts the items in the list.
 */
#include "minigames/view/social/VMiniGameFacebookRequestsDialog.h"

#include "ui/controls/ButtonToggle.h"
#include "ui/lists/InfiniteList.h"

#include <numeric>

namespace fc::minigames {

VMiniGameFacebookRequestsDialog::VMiniGameFacebookRequestsDialog()
{
    classNames.push_back("facebook.requests");
}

void VMiniGameFacebookRequestsDialog::addList(std::shared_ptr<ui::InfiniteList<FacebookRequest>> newList)
{
    list = addChild(std::move(newList));
    list->multipleSelection = true;
}

void VMiniGameFacebookRequestsDialog::setup(const Setup& setup)
{
    selectFn_ = setup.selectFn;
    list->setItems(setup.requests);
    selectAll(true);
}

void VMiniGameFacebookRequestsDialog::selectAll(bool selected)
{
    toggle->setSelected(selected);
    // Three items give the indices 0, 1 and 2. Deselecting gives an empty vector, which clears the
    // selection.
    std::vector<int> indices(selected ? list->items().size() : 0);
    std::iota(indices.begin(), indices.end(), 0);
    list->setSelectedIndices(std::move(indices));
}

void VMiniGameFacebookRequestsDialog::onSubmit()
{
    FacebookRequests chosen = list->selectedItems();
    // selectAll() also picks the rows of disabled requests, so they are taken out here. The
    // callback can therefore receive an empty list.
    std::erase_if(chosen, [](const FacebookRequest& request) { return !request.enabled; });
    selectFn_(chosen);
}

void VMiniGameFacebookRequestsDialog::resize(double width, double height)
{
    VMiniGameFacebookChoiceDialog::resize(width, height);
    fillInnerBox(*list);
}

} // namespace fc::minigames
