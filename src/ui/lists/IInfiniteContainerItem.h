#pragma once

#include "ui/lists/InfiniteContainer.h"

namespace fc::ui {

/// What makes a Container a row of a recycling list. A row is reused for one item after another, so setData() must
/// set everything that it shows.
template <class Item>
class IInfiniteContainerItem {
public:
    virtual ~IInfiniteContainerItem() = default;

    /// Called whenever the row is given a place, before setData().
    virtual void setList(InfiniteContainer& owner) { list = &owner; }
    /// Called then, and again whenever the list refreshes the item or its selection changes.
    virtual void setData(const Item& item) = 0;

    bool isItemSelected() const { return list && list->isIndexSelected(itemIndex); }

    InfiniteContainer* list = nullptr;
    /// The place of the item being shown, for striping rows and the like.
    int itemIndex = -1;
};

/// Makes the rows of a list. Any function converts to it that returns a shared_ptr to a suitable row:
/// `[this] { return std::make_shared<VPlayerRow>(cmain_); }`. It is kept as long as the list is.
template <class Item>
class ItemFactory : public std::function<std::shared_ptr<Container>()> {
public:
    template <class F, class Row = typename std::invoke_result_t<F&>::element_type>
    requires std::derived_from<Row, IInfiniteContainerItem<Item>> ItemFactory(F create) : function(std::move(create)) {}
};

} // namespace fc::ui
