#pragma once

#include "ui/lists/InfiniteContainer.h"

namespace fc::ui {

/// The geometry of the lists whose items all have one size, in rows and columns. See InfiniteTiledList.
class GridList : public InfiniteContainer {
public:
    /// With a fixed number of columns, or of rows, the size along them follows the list's.
    double itemWidth() const { return itemWidth_; }
    double itemHeight() const { return itemHeight_; }
    void setItemWidth(double width);
    void setItemHeight(double height);

    /// Scrolls the item to the middle. For an index without an item it gives a tween that has already ended.
    std::shared_ptr<Tween> centerAt(int index, double time = 0);

    double getItemX(int index) const override;
    double getItemY(int index) const override;
    double getContentWidth() const override;
    double getContentHeight() const override;

    void setW(double w) override;
    void setH(double h) override;

protected:
    GridList(std::function<std::shared_ptr<Container>()> itemFactory, double itemWidth, double itemHeight,
             double itemSpacing, int columns, int rows);

    int columns() const;
    int rows() const;

    std::shared_ptr<RendererPool> poolFor(int) override { return pool_; }
    void updateViewport() override;
    /// Selects the cell under the tap. The gap after an item counts as the item.
    void onClick() override;

    /// 0 when not fixed.
    int fixedColumns_;
    int fixedRows_;

private:
    int pitchX() const { return itemWidth_ + itemSpacing_; }
    int pitchY() const { return itemHeight_ + itemSpacing_; }
    int cellSize(double length, int count) const;

    std::shared_ptr<RendererPool> pool_;
    int itemWidth_;
    int itemHeight_;
};

} // namespace fc::ui
