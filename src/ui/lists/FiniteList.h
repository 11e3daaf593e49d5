#pragma once

#include "ui/containers/Scroller.h"

namespace fc::ui {

/// A scrolling column of a few real children, each stretched to the list's width.
class FiniteList : public Scroller {
public:
    explicit FiniteList(int gap = 10);

    /// Inserts the item, at the end unless an index is given, and hands it back. One that is there already stays.
    template <class T>
    std::shared_ptr<T> addItem(std::shared_ptr<T> item, int childIndex = -1)
    {
        insertItem(item, childIndex);
        return item;
    }
    /// Neither disposes.
    void removeItem(const DisplayObject& item);
    void removeItems();
    const std::vector<std::shared_ptr<DisplayObject>>& items() const { return items_; }

    /// Also stacks the items again.
    void update() override;
    void setW(double w) override;

private:
    void insertItem(const std::shared_ptr<DisplayObject>& item, int childIndex);

    std::vector<std::shared_ptr<DisplayObject>> items_;
};

} // namespace fc::ui
