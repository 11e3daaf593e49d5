#pragma once

#include "foundation/utils/ObjectPool.h"
#include "ui/containers/Scroller.h"

namespace fc::ui {

/// Spare rows of one kind.
using RendererPool = ObjectPool<Container>;

/// The base of the recycling lists, which have rows, called renderers, only for the items in view. A row that scrolls
/// out is hidden and given to an item that scrolls in.
///
/// This half knows items only by index, and is compiled once; ItemList adds the items themselves. An index that no
/// item has is never an error.
class InfiniteContainer : public Scroller {
public:
    /// The selection has changed; the list has been tapped, and has selected already.
    Signal<> signalChange;
    Signal<> signalClick;
    /// Whether a tap toggles an item in and out of selectedIndices().
    bool multipleSelection = false;

    virtual int numItems() const = 0;

    /// Where the last tap fell, in the list's own space.
    Point tapPoint() const { return touchListener_.stopPoint(); }

    /// -1 for none.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    /// In the order in which they were selected. Writing always dispatches signalChange.
    const std::vector<int>& selectedIndices() const { return selectedIndices_; }
    void setSelectedIndices(std::vector<int> indices);
    bool isIndexSelected(int index) const;

    /// Gives the rows in view their items again.
    void updateItems();
    void updateItemAt(int index);

    /// Indexed like the items, with null where an item has no row.
    const std::vector<std::shared_ptr<Container>>& itemRenderers() const { return renderers_; }
    template <class Row = Container>
    std::shared_ptr<Row> getItemRenderer(int index) const
    {
        return hasSlot(index) ? std::dynamic_pointer_cast<Row>(renderers_[index]) : nullptr;
    }

    /// Where an item lies in the content.
    virtual double getItemX(int index) const = 0;
    virtual double getItemY(int index) const = 0;
    virtual double getContentWidth() const = 0;
    virtual double getContentHeight() const = 0;

    void update() override;

protected:
    explicit InfiniteContainer(double itemSpacing);

    /// Shows the item in the row. `placed` says that the row has just been given its slot.
    virtual void bind(Container& renderer, int index, bool placed) = 0;
    virtual std::shared_ptr<RendererPool> poolFor(int index) = 0;
    virtual void onClick() { signalClick.dispatch(); }
    /// Goes to the start of a new set of items.
    virtual void reset();

    /// Starts afresh with the present items: no rows, no selection, and scrolled to the start.
    void itemsReplaced();
    /// The selection that a tap makes.
    void selectIndex(int index);

    int numSlots() const { return static_cast<int>(renderers_.size()); }
    bool hasSlot(int index) const { return index >= 0 && index < numSlots(); }
    bool hasItem(int index) const { return index >= 0 && index < numItems(); }
    void appendSlot() { renderers_.emplace_back(); }
    void eraseSlot(int index);

    /// Fills an empty slot from the pool, and shows its item there.
    Container& takeRenderer(int index);
    void releaseRenderer(int index);
    /// Releases the rows before `first` and after `last`.
    void releaseRenderersOutside(int first, int last);
    void clearItemRenderers() { releaseRenderersOutside(0, -1); }

    const int itemSpacing_;

private:
    /// A filled slot. Listing them keeps a scroll step from walking the slots of a long list.
    struct Placed {
        int index;
        std::shared_ptr<RendererPool> pool;
    };

    std::vector<std::shared_ptr<Container>> renderers_;
    std::vector<Placed> placed_;
    int selectedIndex_ = -1;
    std::vector<int> selectedIndices_;
};

} // namespace fc::ui
