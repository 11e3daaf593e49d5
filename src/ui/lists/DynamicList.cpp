#include "ui/lists/DynamicList.h"

#include <algorithm>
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
    // Rows laid from the top end where the sum of all heights says; the last of an inverted list is at the bottom.
    if (!inverted_)
        sumOver(numSlots());
    return scrollTo(0, -virtualHeight_, time);
}

double DynamicList::getItemY(int index) const
{
    return hasSlot(index) ? self().topOf(index) : 0;
}

int DynamicList::topOf(int index)
{
    if (!inverted_)
        return sumOver(index);
    const int below = sumOver(numSlots() - index);
    return virtualHeight_ - below + itemSpacing_;
}

int DynamicList::sumOver(int count)
{
    sums_.resize(numSlots() + 1);
    for (; sumsKnown_ <= count; ++sumsKnown_) {
        const double height = heightOf(itemAtRank(sumsKnown_ - 1));
        sums_[sumsKnown_] = toInt32(sums_[sumsKnown_ - 1] + height + itemSpacing_);
    }
    if (const int needed = sums_[count] - itemSpacing_; count > 0 && needed > virtualHeight_)
        growTo(needed);
    return sums_[count];
}

double DynamicList::heightOf(int index)
{
    if (!isSet(heights_[index]))
        measure(index);
    return heights_[index];
}

void DynamicList::measure(int index)
{
    const bool borrowed = !itemRenderers()[index];
    Container& renderer = borrowed ? takeRenderer(index) : *itemRenderers()[index];
    renderer.setW(w());
    const double height = renderer.h();
    if (borrowed)
        releaseRenderer(index);

    double& kept = heights_[index];
    if (kept == height)
        return;
    // A row of no height counts as not measured, and is measured again whenever its place is needed.
    unmeasured_ += (isSet(height) ? 0 : 1) - (isSet(kept) ? 0 : 1);
    kept = height;
    const int rank = inverted_ ? numSlots() - 1 - index : index;
    sumsKnown_ = std::min(sumsKnown_, rank + 1);
}

void DynamicList::forgetHeights()
{
    heights_.assign(numSlots(), 0);
    unmeasured_ = numSlots();
    sumsKnown_ = 1;
}

std::optional<int> DynamicList::itemsHeight() const
{
    if (unmeasured_ > 0)
        return std::nullopt;
    return numSlots() == 0 ? 0 : self().sumOver(numSlots()) - itemSpacing_;
}

void DynamicList::growTo(int height)
{
    const int growth = height - virtualHeight_;
    virtualHeight_ = height;
    content().setH(height);
    if (!inverted_)
        return;
    // The rows are laid from the bottom, which has moved down, and the view goes with them.
    content().setY(content().y() - growth);
    if (isScrolling())
        if (const auto end = tween()->endValue("y"))
            tween()->setEndValue("y", *end - growth);
    InfiniteContainer::updateViewport();
}

double DynamicList::inBoundsY(double y) const
{
    // Until every item has been measured the rows may fill the whole virtual content.
    const std::optional<int> height = itemsHeight();
    if (!inverted_)
        return std::min<double>(paddingT, std::max(y, h() - height.value_or(virtualHeight_) - paddingB));
    const double upper = paddingT - (height ? virtualHeight_ - *height : 0);
    return std::min(upper, std::max(y, std::min(upper, h() - virtualHeight_ - paddingB)));
}

void DynamicList::setW(double w)
{
    const bool changed = w != this->w();
    Container::setW(w);
    // Texts wrap anew, so every row is measured again when its place is next needed.
    if (changed)
        forgetHeights();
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
    forgetHeights();
    sums_.assign(numSlots() + 1, 0);
    virtualHeight_ = contentHeightInit;
    content().setH(virtualHeight_);
    indexStart_ = indexEnd_ = 0;
    anchorAtBottom();
}

void DynamicList::anchorAtBottom()
{
    if (inverted_)
        content().setY(inBoundsY(-virtualHeight_));
}

void DynamicList::itemAppended()
{
    // The rows in view stay where they are on the screen, and the caller scrolls on from there.
    const int anchor = std::min(indexStart_, numSlots() - 1);
    const double before = anchor >= 0 ? topOf(anchor) + content().y() : 0;
    appendSlot();
    heights_.push_back(0);
    ++unmeasured_;
    if (inverted_)
        sumsKnown_ = 1;
    measure(numSlots() - 1);
    if (anchor >= 0)
        content().setY(content().y() + before - (topOf(anchor) + content().y()));
    updateViewport();
}

void DynamicList::itemErased(int index)
{
    const int rank = inverted_ ? numSlots() - 1 - index : index;
    eraseSlot(index);
    if (!isSet(heights_[index]))
        --unmeasured_;
    heights_.erase(heights_.begin() + index);
    sumsKnown_ = std::min(sumsKnown_, rank + 1);
    content().setY(inBoundsY(content().y()));
    updateViewport();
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
        return;
    }
    const std::optional<int> heightBefore = itemsHeight();
    windowUpdate();
    if (itemsHeight() == heightBefore)
        return;
    // The last item to be measured has settled where the rows end: a scroll aims within the new bounds, and a list
    // at rest comes within them.
    if (isScrolling()) {
        if (const auto end = tween()->endValue("y"))
            tween()->setEndValue("y", inBoundsY(*end));
    } else if (!touchListener_.isDragging() && inBoundsY(content().y()) != content().y()) {
        content().setY(inBoundsY(content().y()));
        InfiniteContainer::updateViewport();
        windowUpdate();
    }
}

void DynamicList::windowUpdate()
{
    const int lastItem = numSlots() - 1;
    // The view as distances from the end that the rows are laid from, which the virtual content's growth keeps.
    const double nearEdge = inverted_ ? virtualHeight_ - viewport().y - viewport().height : viewport().y;
    const double farEdge = nearEdge + viewport().height;
    const int nearest = rankWhere(0, [&](int sum) { return sum - itemSpacing_ <= nearEdge; });
    const int farthest = rankWhere(nearest, [&](int sum) { return sum < farEdge; });

    int first = itemAtRank(inverted_ ? farthest : nearest);
    int last = itemAtRank(inverted_ ? nearest : farthest);
    // One row more than the view needs stands ready below it.
    last = std::min(last + 1, lastItem);
    indexStart_ = first;
    indexEnd_ = std::min(last + 1, lastItem);

    releaseRenderersOutside(first, last);
    for (int index = first; index <= last; ++index)
        show(index);
    // A row shown for the first time may have had another height than its measure, which moves those after it.
    for (int index = first; index <= last; ++index)
        itemRenderers()[index]->setPosition(0, topOf(index));
}

int DynamicList::rankWhere(int rank, const std::function<bool(int sum)>& goesOn)
{
    // The sums known so far are searched, since the window is found again at every step of a scroll through a long
    // conversation; only the rows beyond them are measured, one by one.
    const int lastItem = numSlots() - 1;
    if (const int known = std::min(sumsKnown_ - 1, lastItem); rank < known) {
        const auto begin = sums_.begin() + rank + 1;
        rank += static_cast<int>(std::partition_point(begin, sums_.begin() + known + 1, goesOn) - begin);
    }
    while (rank < lastItem && goesOn(sumOver(rank + 1)))
        ++rank;
    return rank;
}

void DynamicList::show(int index)
{
    if (itemRenderers()[index]) {
        updateItemAt(index);
        return;
    }
    takeRenderer(index);
    measure(index);
}

} // namespace fc::ui
