#pragma once

#include "ui/lists/InfiniteOrientedList.h"

namespace fc::ui {

/// A strip of recycled cards, each as high as the list.
template <class Item>
class InfiniteCarousel : public InfiniteOrientedList<Item> {
public:
    InfiniteCarousel(ItemFactory<Item> itemFactory, double itemWidth, double itemSpacing = 0)
        : InfiniteOrientedList<Item>(std::move(itemFactory), itemWidth, 0, itemSpacing, false)
    {
        this->scrollingY = false;
    }
};

} // namespace fc::ui
