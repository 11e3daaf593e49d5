#pragma once

#include "ui/lists/DynamicList.h"
#include "ui/lists/ItemList.h"

namespace fc::ui {

/// A recycling column of rows that differ in height and in kind. It keeps its own copy of the items, and a tap selects
/// nothing.
template <class Item>
class InfiniteDynamicList : public ItemList<Item, DynamicList> {
public:
    /// Gives the pool of the kind of row that shows the item: the same pool each time, whose rows are all
    /// IInfiniteContainerItem<Item>.
    using PoolFactory = std::function<std::shared_ptr<RendererPool>(const Item& item)>;

    explicit InfiniteDynamicList(PoolFactory pools, double itemSpacing = 0)
        : InfiniteDynamicList(std::move(pools), itemSpacing, false)
    {}

    void setItems(std::vector<Item> items)
    {
        *ownItems_ = std::move(items);
        this->itemsReplaced();
    }

    /// Does not scroll; follow it with tail() to show the item.
    void addItem(Item item)
    {
        ownItems_->push_back(std::move(item));
        this->itemAppended();
    }

    /// These three do nothing for an item that is not in the list.
    void removeItem(const Item& item)
    {
        if (const int index = this->indexOf(item); index >= 0) {
            ownItems_->erase(ownItems_->begin() + index);
            this->itemErased(index);
        }
    }

    /// Shows the item again in its row, which keeps its height.
    void updateItem(const Item& item) { this->updateItemAt(this->indexOf(item)); }

    std::shared_ptr<Tween> scrollToItem(const Item& item, double time = 0, EaseFunction ease = Ease::quadOut)
    {
        const int index = this->indexOf(item);
        return index < 0 ? nullptr : this->scrollTo(0, -this->getItemY(index), time, ease);
    }

protected:
    InfiniteDynamicList(PoolFactory pools, double itemSpacing, bool inverted)
        : ItemList<Item, DynamicList>(itemSpacing, inverted), pools_(std::move(pools))
    {
        this->items_ = ownItems_;
    }

    std::shared_ptr<RendererPool> poolFor(int index) override { return pools_(this->items()[index]); }

private:
    PoolFactory pools_;
    std::shared_ptr<std::vector<Item>> ownItems_ = std::make_shared<std::vector<Item>>();
};

} // namespace fc::ui
