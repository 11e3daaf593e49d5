#pragma once

#include "ui/lists/InfiniteContainer.h"

namespace fc::ui {

/// The geometry of the lists whose rows each have their own height. See InfiniteDynamicList.
///
/// The rows lie on a tall virtual content, from its top or, when inverted, from its bottom. An item is measured by
/// showing it in a row of the list's width and reading the row's `h`.
class DynamicList : public InfiniteContainer {
public:
    /// The height of the virtual content, until the items need more.
    static constexpr int contentHeightInit = 100000;

    /// The first item in view, and the second that begins below the view or else the last of all.
    int indexStart() const { return indexStart_; }
    int indexEnd() const { return indexEnd_; }

    /// Scrolls to the last item.
    std::shared_ptr<Tween> tail(double time = 0);
    /// Gives rows to the items in view. Every scroll step does so.
    void updateDisplayed();

    double getItemX(int) const override { return 0; }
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
    /// Records the height of the item's row, and says whether it has changed.
    bool measure(int index);
    void measureAll();
    void restack();
    /// Says whether a row turned out to have another height.
    bool showWindow();
    void anchorAtBottom();
    int itemsTop() const { return inverted_ ? virtualHeight_ - itemsHeight_ : 0; }

    bool inverted_;
    std::vector<double> heights_;
    /// From the top of the first item.
    std::vector<int> tops_;
    int itemsHeight_ = 0;
    int virtualHeight_ = contentHeightInit;
    int indexStart_ = 0;
    int indexEnd_ = 0;
};

} // namespace fc::ui
