#pragma once

#include "ui/lists/GridList.h"
#include "ui/lists/ItemList.h"

namespace fc::ui {

/// A recycling list of equal cells, filled row by row. With neither columns nor rows fixed, it has as many columns as
/// fit its width.
template <class Item>
class InfiniteTiledList : public ItemList<Item, GridList> {
public:
    InfiniteTiledList(ItemFactory<Item> itemFactory, double itemWidth, double itemHeight, double itemSpacing = 0,
                      int columns = 0, int rows = 0)
        : ItemList<Item, GridList>(std::move(itemFactory), itemWidth, itemHeight, itemSpacing, columns, rows)
    {}

    /// Clears the selection, without a signal, and scrolls to the start.
    void setItems(std::vector<Item> items) { shareItems(std::make_shared<std::vector<Item>>(std::move(items))); }

    /// The same, but the list stays scrolled as far as it was, or as far as the new items allow.
    void replaceItems(std::vector<Item> items)
    {
        const Point position = this->content().position();
        setItems(std::move(items));
        this->scrollTo(position.x, position.y);
    }

    /// As setItems(), for a model's own list, such as `{team, &team->players}`: updateItems() then shows what has
    /// changed in it. Items that were added appear only when it is shared again.
    void shareItems(std::shared_ptr<const std::vector<Item>> items)
    {
        this->items_ = items ? std::move(items) : std::make_shared<std::vector<Item>>();
        this->itemsReplaced();
    }
};

} // namespace fc::ui
