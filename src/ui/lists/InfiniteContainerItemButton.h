#pragma once

#include "ui/controls/Button.h"
#include "ui/lists/IInfiniteContainerItem.h"
#include "ui/lists/LabelProvider.h"

namespace fc::ui {

/// A row that is a button, labelled with its item.
template <class Item>
class InfiniteContainerItemButton : public Button, public IInfiniteContainerItem<Item> {
public:
    void setData(const Item& item) override { setTextLabel(labelOf(item, labelProvider)); }

    LabelProvider<Item> labelProvider;
};

} // namespace fc::ui
