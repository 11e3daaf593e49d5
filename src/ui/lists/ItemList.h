#pragma once

#include "ui/lists/IInfiniteContainerItem.h"

namespace fc::ui {

/// The typed half of a recycling list: the items, over the geometry of `Base`.
template <class Item, class Base>
class ItemList : public Base {
public:
    using Items = std::vector<Item>;

    const Items& items() const { return *items_; }
    int numItems() const override { return static_cast<int>(items_->size()); }
    /// The first place of the item, or -1.
    int indexOf(const Item& item) const
    {
        const auto found = std::find(items_->begin(), items_->end(), item);
        return found == items_->end() ? -1 : static_cast<int>(found - items_->begin());
    }

    std::optional<Item> selectedItem() const
    {
        return this->hasItem(this->selectedIndex()) ? std::optional(items()[this->selectedIndex()]) : std::nullopt;
    }

    Items selectedItems() const
    {
        Items selected;
        for (const int index : this->selectedIndices())
            if (this->hasItem(index))
                selected.push_back(items()[index]);
        return selected;
    }

    bool isSelected(const Item& item) const
    {
        return this->multipleSelection ? this->isIndexSelected(indexOf(item)) : selectedItem() == item;
    }

protected:
    using Base::Base;

    void bind(Container& renderer, int index, bool placed) override
    {
        auto& row = dynamic_cast<IInfiniteContainerItem<Item>&>(renderer);
        row.itemIndex = index;
        // A copy, since the row may do something that changes the items.
        const Item item = items()[index];
        if (placed)
            row.setList(*this);
        row.setData(item);
    }

    std::shared_ptr<const Items> items_ = std::make_shared<Items>();
};

} // namespace fc::ui
