#pragma once

#include "game/view/utils/VItem.h"
#include "ui/lists/InfiniteList.h"

#include <variant>

namespace fc::game {

/// A striped row with columns of equal width at its right end. See VListItem.
class VColumnRow : public VRow {
public:
    explicit VColumnRow(CMain& cmain);

    double columnX(int column) const;
    void setW(double w) override;
    void setH(double h) override;

    int columnsWidth = 150;
    /// A subclass adds these as children and places them vertically. Null keeps a column's place free.
    std::vector<std::shared_ptr<DisplayObject>> columns;

protected:
    /// A header has neither background nor separators.
    void stripe(int row, bool isHeader);

private:
    void layOutSeparators();

    std::vector<std::shared_ptr<ui::Image>> separators_;
};

/// A row of a table. An empty item (null, or a variant's first alternative) stands for the header, which shows the
/// column titles. An override of setData() calls this one first. `Row` is for a look that rows of several kinds of
/// item share.
template <class T, class Row = VColumnRow>
class VListItem : public Row, public ui::IInfiniteContainerItem<T> {
public:
    using Item = T;
    using Row::Row;

    void setData(const Item& item) override
    {
        // The first row of data is dark, whether or not a header precedes it.
        const auto* table = dynamic_cast<const ui::InfiniteList<Item>*>(this->list);
        const bool underHeader = table && !table->items().empty() && isHeader(table->items().front());
        this->stripe(std::max(this->itemIndex, 0) + (underHeader ? 1 : 0), isHeader(item));
    }

    static bool isHeader(const Item& item)
    {
        if constexpr (requires { std::variant_size<Item>::value; })
            return item.index() == 0;
        else if constexpr (requires { !item; })
            return !item;
        else
            return false;
    }
};

} // namespace fc::game
