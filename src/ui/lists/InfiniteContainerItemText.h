/*
 * Shows an item as a single Text. setData() writes the item's label and then lets an optional
 * formatter style it for the selection, while setW() and setH() pass the row's size on to the
 * text.
 */
#pragma once

#include "ui/lists/InfiniteContainerItem.h"
#include "ui/lists/LabelProvider.h"
#include "ui/text/Text.h"

namespace fc::ui {

/// A row that is one text.
template <class Item>
class InfiniteContainerItemText : public InfiniteContainerItem<Item> {
public:
    using SelectedFormatter = std::function<void(Text& label, bool selected)>;

    explicit InfiniteContainerItemText(std::shared_ptr<Text> text, LabelProvider<Item> provider = {},
                                       SelectedFormatter formatter = {})
        : label(this->addChild(std::move(text))),
          labelProvider(std::move(provider)),
          labelSelectedFormatter(std::move(formatter))
    {}

    void setData(const Item& item) override
    {
        label->setText(labelOf(item, labelProvider));
        // Called for unselected items too, because a reused row still has the look that the
        // formatter gave it for the item before.
        if (labelSelectedFormatter)
            labelSelectedFormatter(*label, this->isItemSelected());
    }

    void setW(double w) override
    {
        Container::setW(w);
        label->setWidth(w);
    }

    void setH(double h) override
    {
        Container::setH(h);
        label->setHeight(h);
    }

    std::shared_ptr<Text> label;
    LabelProvider<Item> labelProvider;
    SelectedFormatter labelSelectedFormatter;
};

} // namespace fc::ui
