#include "ui/lists/DynamicList.h"

#include <utility>

namespace fc::ui {

DynamicList::DynamicList(double itemSpacing, bool inverted) : InfiniteContainer(itemSpacing), inverted_(inverted)
{
    scrollingX = false;
    scrollbarsShow = false;
    // Unsized, the list would measure its rows, which take their width from it.
    Container::setW(viewport().width);
    Container::setH(viewport().height);
    content().resize(viewport().width, virtualHeight_);
    anchorAtBottom();
}

std::shared_ptr<Tween> DynamicList::tail(double time)
{
    return scrollTo(0, -virtualHeight_, time);
}

double DynamicList::getItemY(int index) const
{
    return itemsTop() + (hasSlot(index) ? tops_[index] : 0);
}

double DynamicList::inBoundsY(double y) const
{
    return std::min<double>(paddingT - itemsTop(), std::max(y, h() - itemsTop() - itemsHeight_ - paddingB));
}

void DynamicList::setW(double w)
{
    const bool changed = w != this->w();
    Container::setW(w);
    // Texts wrap anew.
    if (changed)
        measureAll();
    InfiniteContainer::setW(w);
}

void DynamicList::setH(double h)
{
    Container::setH(h);
    anchorAtBottom();
    InfiniteContainer::setH(h);
}

void DynamicList::reset()
{
    InfiniteContainer::reset();
    indexStart_ = indexEnd_ = 0;
    measureAll();
    anchorAtBottom();
}

void DynamicList::anchorAtBottom()
{
    if (inverted_)
        content().setY(inBoundsY(-virtualHeight_));
}

void DynamicList::itemAppended()
{
    appendSlot();
    heights_.push_back(0);
    measure(numSlots() - 1);
    const int oldTop = itemsTop();
    restack();
    // The rows in view stay where they are on the screen, and the caller scrolls on from there.
    content().setY(content().y() + oldTop - itemsTop());
    updateViewport();
}

void DynamicList::itemErased(int index)
{
    eraseSlot(index);
    heights_.erase(heights_.begin() + index);
    restack();
    content().setY(inBoundsY(content().y()));
    updateViewport();
}

bool DynamicList::measure(int index)
{
    const bool borrowed = !itemRenderers()[index];
    Container& renderer = borrowed ? takeRenderer(index) : *itemRenderers()[index];
    renderer.setW(w());
    const double height = renderer.h();
    if (borrowed)
        releaseRenderer(index);
    return std::exchange(heights_[index], height) != height;
}

void DynamicList::measureAll()
{
    heights_.resize(numSlots());
    for (int index = 0; index < numSlots(); ++index)
        measure(index);
    restack();
}

void DynamicList::restack()
{
    tops_.clear();
    int top = 0;
    for (const double height : heights_) {
        tops_.push_back(top);
        top = toInt32(top + height + itemSpacing_);
    }
    itemsHeight_ = heights_.empty() ? 0 : top - itemSpacing_;

    if (const int growth = itemsHeight_ - virtualHeight_; growth > 0) {
        virtualHeight_ += growth;
        content().setH(virtualHeight_);
    }
    if (isScrolling())
        if (const auto end = tween()->endValue("y"))
            tween()->setEndValue("y", inBoundsY(*end));
}

void DynamicList::updateViewport()
{
    InfiniteContainer::updateViewport();
    updateDisplayed();
}

void DynamicList::updateDisplayed()
{
    if (numSlots() == 0) {
        indexStart_ = indexEnd_ = 0;
    } else if (showWindow()) {
        restack();
        showWindow();
    }
}

bool DynamicList::showWindow()
{
    const int lastItem = numSlots() - 1;
    const double top = viewport().y - itemsTop();
    int first = std::max(0, static_cast<int>(std::ranges::upper_bound(tops_, top) - tops_.begin()) - 1);
    if (first < lastItem && tops_[first] + heights_[first] <= top)
        ++first;
    // One row more than the view needs stands ready below it.
    int last = first;
    while (last < lastItem && tops_[last] < top + viewport().height)
        ++last;
    indexStart_ = first;
    indexEnd_ = std::min(last + 1, lastItem);

    releaseRenderersOutside(first, last);
    bool resized = false;
    for (int index = first; index <= last; ++index) {
        if (itemRenderers()[index]) {
            updateItemAt(index);
        } else {
            takeRenderer(index);
            resized |= measure(index);
        }
        itemRenderers()[index]->setPosition(0, getItemY(index));
    }
    return resized;
}

} // namespace fc::ui
