#pragma once

#include "ui/lists/InfiniteDynamicList.h"

namespace fc::ui {

/// A dynamic list that starts at its last item, as a conversation does. Too few rows to fill it sit at the top.
template <class Item>
class InfiniteDynamicListInverted : public InfiniteDynamicList<Item> {
public:
    explicit InfiniteDynamicListInverted(typename InfiniteDynamicList<Item>::PoolFactory pools, double itemSpacing = 0)
        : InfiniteDynamicList<Item>(std::move(pools), itemSpacing, true)
    {}
};

} // namespace fc::ui
