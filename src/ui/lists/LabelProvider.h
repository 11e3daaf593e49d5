#pragma once

#include "platform/runtime/Value.h"

#include <functional>

namespace fc::ui {

/// Gives the text that stands for an item.
template <class Item>
using LabelProvider = std::function<std::string(const Item& item)>;

/// Without a provider, a text or a number stands for itself and any other item has no label.
template <class Item>
std::string labelOf(const Item& item, const LabelProvider<Item>& provider)
{
    if (provider)
        return provider(item);
    if constexpr (std::is_convertible_v<const Item&, Value>)
        return Value(item).toText();
    else
        return {};
}

} // namespace fc::ui
