#pragma once

#include "platform/runtime/Utf8.h"
#include "ui/lists/InfiniteList.h"
#include "ui/lists/LabelProvider.h"
#include "ui/text/InputDropDown.h"

namespace fc::ui {

/// Suggests items under an Input as the player types, and reports the one that is tapped.
template <class Item>
class InputAutoComplete : public InputDropDown {
public:
    using Items = std::vector<Item>;

    explicit InputAutoComplete(Items items = {}) : items(std::move(items)) {}

    void addList(std::shared_ptr<InfiniteList<Item>> newList)
    {
        list = std::move(newList);
        list->signalClick.add(this, [this] {
            hide();
            signalSelected.dispatch(list->selectedItem());
        });
        addBody(list);
    }

    /// Those whose search text contains the typed one, in any case, are suggested.
    Items items;
    LabelProvider<Item> itemSearchFormat;
    /// When set, it is asked instead. A failure leaves the suggestions as they are.
    Callback<Promise<Items>(const std::string& typed)> source;

    std::shared_ptr<InfiniteList<Item>> list;
    /// Nothing for a tap below the last suggestion.
    Signal<const std::optional<Item>&> signalSelected;

protected:
    void suggest(const std::string& typed) override
    {
        const Promise<Items> answer = source ? source(typed) : resolvedWith(matching(typed));
        answer.then(this, [this, request = ++requests_](const Items& found) {
            // A slow answer must not replace that of a later text.
            if (request != requests_)
                return;
            list->setItems(found);
            if (!found.empty())
                show();
        });
    }

private:
    Items matching(const std::string& typed) const
    {
        const std::string wanted = Utf8::toLower(typed);
        Items found;
        for (const Item& item : items)
            if (Utf8::toLower(labelOf(item, itemSearchFormat)).find(wanted) != std::string::npos)
                found.push_back(item);
        return found;
    }

    unsigned requests_ = 0;
};

} // namespace fc::ui
