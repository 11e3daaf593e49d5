/*
 * Ties recycled rows to item indices and keeps the selection. renderers_ has a slot per item and
 * placed_ lists the filled slots with the pool each row came from; takeRenderer() and
 * releaseRenderer() change the two together. Derived lists choose which slots to fill, and supply
 * the pool and bind().
 */
#include "ui/lists/InfiniteContainer.h"

#include <utility>

namespace fc::ui {

InfiniteContainer::InfiniteContainer(double itemSpacing) : itemSpacing_(toInt32(itemSpacing))
{
    touchListener_.click = {this, [this] { onClick(); }};
}

void InfiniteContainer::itemsReplaced()
{
    // Must come before the slots are assigned anew, since releasing a row reads it from its old
    // slot.
    clearItemRenderers();
    selectedIndex_ = -1;
    selectedIndices_.clear();
    renderers_.assign(numItems(), nullptr);
    reset();
    update();
}

void InfiniteContainer::reset()
{
    content().setPosition(0, 0);
}

void InfiniteContainer::update()
{
    content().resize(getContentWidth(), getContentHeight());
    Scroller::update();
}

void InfiniteContainer::setSelectedIndex(int index)
{
    if (!hasItem(index))
        index = -1;
    if (index == selectedIndex_)
        return;
    // The new index is stored before either row is bound again, so both the row losing the
    // selection and the one gaining it see the new state.
    updateItemAt(std::exchange(selectedIndex_, index));
    updateItemAt(index);
    signalChange.dispatch();
}

void InfiniteContainer::setSelectedIndices(std::vector<int> indices)
{
    // With six items, {2, 9, 5} becomes {2, 5}, and 5, the last one left, becomes the selected
    // index.
    std::erase_if(indices, [this](int index) { return !hasItem(index); });
    selectedIndices_ = std::move(indices);
    selectedIndex_ = selectedIndices_.empty() ? -1 : selectedIndices_.back();
    updateItems();
    signalChange.dispatch();
}

bool InfiniteContainer::isIndexSelected(int index) const
{
    return multipleSelection ? std::ranges::count(selectedIndices_, index) > 0 : index >= 0 && index == selectedIndex_;
}

void InfiniteContainer::selectIndex(int index)
{
    // Toggling an item off leaves selectedIndex() at -1 even when other items remain selected.
    if (multipleSelection && std::erase(selectedIndices_, index) > 0) {
        selectedIndex_ = -1;
        updateItemAt(index);
        signalChange.dispatch();
        return;
    }
    // Added before setSelectedIndex() binds the row, which asks isIndexSelected() and would
    // otherwise still look unselected.
    if (multipleSelection && hasItem(index))
        selectedIndices_.push_back(index);
    setSelectedIndex(index);
}

void InfiniteContainer::updateItems()
{
    for (int index = 0; index < numSlots(); ++index)
        updateItemAt(index);
}

void InfiniteContainer::updateItemAt(int index)
{
    if (hasSlot(index) && hasItem(index) && renderers_[index])
        bind(*renderers_[index], index, false);
}

void InfiniteContainer::eraseSlot(int index)
{
    // The row is released while placed_ still has its old number; then those after it move down,
    // so that erasing slot 3 turns 5 into 4.
    releaseRenderer(index);
    renderers_.erase(renderers_.begin() + index);
    for (Placed& placed : placed_)
        if (placed.index > index)
            --placed.index;
}

Container& InfiniteContainer::takeRenderer(int index)
{
    auto pool = poolFor(index);
    const std::shared_ptr<Container> renderer = pool->getObject();
    placed_.push_back({index, std::move(pool)});
    renderers_[index] = renderer;
    // A released row stays a hidden child of the content, so only a row new to this list is added.
    if (renderer->parent() != &content())
        content().addChild(renderer);
    renderer->setVisible(true);
    bind(*renderer, index, true);
    return *renderer;
}

void InfiniteContainer::releaseRenderer(int index)
{
    const auto placed = std::ranges::find(placed_, index, &Placed::index);
    if (placed == placed_.end())
        return;
    renderers_[index]->setVisible(false);
    placed->pool->giveObject(std::exchange(renderers_[index], nullptr));
    placed_.erase(placed);
}

void InfiniteContainer::releaseRenderersOutside(int first, int last)
{
    // Goes backwards because releaseRenderer() erases the entry from placed_, which shifts only
    // entries already visited.
    for (std::size_t i = placed_.size(); i-- > 0;)
        if (const int index = placed_[i].index; index < first || index > last)
            releaseRenderer(index);
}

} // namespace fc::ui
