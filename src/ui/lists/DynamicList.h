#pragma once

#include "ui/lists/InfiniteContainer.h"

#include <functional>

namespace fc::ui {

/// The geometry of the lists whose rows each have their own height. See InfiniteDynamicList.
///
/// The rows lie on a tall virtual content, from its top or, when inverted, from its bottom. An item is measured by
/// showing it in a row of the list's width and reading the row's `h`, the first time that its place is needed: a
/// conversation that opens at its end measures only the messages from the view down, however long it is.
class DynamicList : public InfiniteContainer {
public:
    /// The height of the virtual content, until the items need more.
    static constexpr int contentHeightInit = 100000;

    /// The first item of the rows shown, and the one after the last of them that the view reaches.
    int indexStart() const { return indexStart_; }
    int indexEnd() const { return indexEnd_; }

    /// Scrolls to the last item.
    std::shared_ptr<Tween> tail(double time = 0);
    /// Gives rows to the items in view, and takes them from those that have left it. Every scroll step does so.
    void updateDisplayed();

    double getItemX(int) const override { return 0; }
    /// Measures the items on the way that have not been measured yet.
    double getItemY(int index) const override;
    double getContentWidth() const override { return w(); }
    double getContentHeight() const override { return virtualHeight_; }

    void setW(double w) override;
    void setH(double h) override;

protected:
    DynamicList(double itemSpacing, bool inverted);

    void itemAppended();
    /// Called once the item has left the list.
    void itemErased(int index);

    void reset() override;
    double inBoundsY(double y) const override;
    void updateViewport() override;

private:
    /// Positions are a cache over the measurements, which any query may extend.
    DynamicList& self() const { return const_cast<DynamicList&>(*this); }
    int topOf(int index);
    /// The running sum of the heights and spacings of the first `count` items from the end that the rows are laid
    /// from, cut to a whole number after each item.
    int sumOver(int count);
    int itemAtRank(int rank) const { return inverted_ ? numSlots() - 1 - rank : rank; }
    /// The height of the item, measured now if it has not been.
    double heightOf(int index);
    /// Records the height of the item's row.
    void measure(int index);
    void forgetHeights();
    /// The height of all items, once every one of them has been measured.
    std::optional<int> itemsHeight() const;
    void growTo(int height);
    void anchorAtBottom();

    /// From `rank` on, the first rank r for which `goesOn(sumOver(r + 1))` fails, or the last rank.
    int rankWhere(int rank, const std::function<bool(int sum)>& goesOn);
    void show(int index);
    void windowUpdate();

    bool inverted_;
    /// 0 for an item not measured yet.
    std::vector<double> heights_;
    int unmeasured_ = 0;
    /// sums_[k] is sumOver(k), for every k below sumsKnown_.
    std::vector<int> sums_{0};
    int sumsKnown_ = 1;
    int virtualHeight_ = contentHeightInit;
    int indexStart_ = 0;
    int indexEnd_ = 0;
};

} // namespace fc::ui
