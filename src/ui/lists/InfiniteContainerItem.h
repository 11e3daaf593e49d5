#pragma once

#include "ui/lists/IInfiniteContainerItem.h"

namespace fc::ui {

/// A row that is a plain container.
template <class Item>
class InfiniteContainerItem : public Container, public IInfiniteContainerItem<Item> {
public:
    void setData(const Item&) override {}
};

} // namespace fc::ui
