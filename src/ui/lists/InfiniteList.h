#pragma once

#include "ui/lists/InfiniteOrientedList.h"

namespace fc::ui {

/// A column of recycled rows, each as wide as the list.
///
///     list_ = add<InfiniteList<PlayerPtr>>([this] { return std::make_shared<VPlayerRow>(cmain_); }, 80, 14);
///     list_->signalClick.add(this, [this] { if (const auto player = list_->selectedItem()) open(*player); });
///     list_->setItems(team.players);
template <class Item>
class InfiniteList : public InfiniteOrientedList<Item> {
public:
    InfiniteList(ItemFactory<Item> itemFactory, double itemHeight, double itemSpacing = 0)
        : InfiniteOrientedList<Item>(std::move(itemFactory), 0, itemHeight, itemSpacing, true)
    {
        this->scrollingX = false;
    }
};

} // namespace fc::ui
