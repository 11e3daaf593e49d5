/*
 * Keeps items_ and the children of the content in step: insertItem() and removeItem() change both,
 * and pass over an item that is already there or is not in the list. Every change that is made
 * ends in update(), which stacks the children before the scroller does its own update.
 */
#include "ui/lists/FiniteList.h"

#include "ui/layouts/LayoutVertical.h"

namespace fc::ui {

FiniteList::FiniteList(int gap)
{
    content().setLayout<LayoutVertical>(gap);
}

void FiniteList::insertItem(const std::shared_ptr<DisplayObject>& item, int childIndex)
{
    if (std::ranges::count(items_, item) > 0)
        return;
    setWidth(*item, w());
    // An index equal to the count also appends: with three items, 3 and -1 both go to the end,
    // while 1 goes between the first two.
    if (childIndex < 0 || childIndex >= std::ssize(items_)) {
        items_.push_back(content().addChild(item));
    } else {
        content().addChildAt(item, childIndex);
        items_.insert(items_.begin() + childIndex, item);
    }
    update();
}

void FiniteList::removeItem(const DisplayObject& item)
{
    if (std::erase_if(items_, [&](const auto& other) { return other.get() == &item; }) == 0)
        return;
    removeChild(item);
    update();
}

void FiniteList::removeItems()
{
    removeChildren();
    items_.clear();
    update();
}

void FiniteList::update()
{
    // The layout skips hidden children, so those that the filter hid would lose their place.
    if (visibleFilter())
        for (const auto& item : items_)
            item->setVisible(true);
    content().layout->update(true);
    Scroller::update();
}

void FiniteList::setW(double w)
{
    for (const auto& item : items_)
        setWidth(*item, w);
    Scroller::setW(w);
}

} // namespace fc::ui
