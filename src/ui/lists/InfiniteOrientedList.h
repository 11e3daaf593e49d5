/*
 * Pins a tiled list to one fixed column or one fixed row, and keeps its direction in nothing but
 * that pair of counts.
 */
#pragma once

#include "ui/lists/InfiniteTiledList.h"

namespace fc::ui {

/// A recycling list of one column, or of one row.
template <class Item>
class InfiniteOrientedList : public InfiniteTiledList<Item> {
public:
    InfiniteOrientedList(ItemFactory<Item> itemFactory, double itemWidth, double itemHeight, double itemSpacing = 0,
                         bool vertical = true)
        : InfiniteTiledList<Item>(std::move(itemFactory), itemWidth, itemHeight, itemSpacing, vertical ? 1 : 0,
                                  vertical ? 0 : 1)
    {}

    bool vertical() const { return this->fixedColumns_ == 1; }
    void setVertical(bool vertical)
    {
        if (vertical == this->vertical())
            return;
        // The constructor leaves one count at 1 and the other at 0, so a swap turns {1, 0} into
        // {0, 1}.
        std::swap(this->fixedColumns_, this->fixedRows_);
        this->update();
    }
};

} // namespace fc::ui
