/*
 * Lays items of one size out in rows, left to right, and gives renderers to those around the view.
 * The pitch, an item's size plus the spacing, links both directions: getItemX() and getItemY()
 * multiply by it to place an index, while updateViewport() and onClick() divide by it to find the
 * cells at a point. The column count is either fixed, derived from a fixed row count, or whatever
 * fits the width, and the other measures follow from it.
 */
#include "ui/lists/GridList.h"

namespace fc::ui {

namespace {

// Ten items by four give (10 + 3) / 4 = 3. An empty list with fixed rows has 0 columns, and so
// passes 0 as `by` when its rows are counted.
int divideRoundingUp(int count, int by)
{
    return by > 0 ? (count + by - 1) / by : 0;
}

/// The column or row that a coordinate lies in. Before a list is sized its pitch may be 0, and all is in the first.
int cellAt(double coordinate, int pitch)
{
    // Floor, not truncation, puts -5 in cell -1, so that a tap just before the content is told
    // from one in the first cell.
    return pitch > 0 ? toInt32(std::floor(coordinate / pitch)) : 0;
}

} // namespace

GridList::GridList(std::function<std::shared_ptr<Container>()> itemFactory, double itemWidth, double itemHeight,
                   double itemSpacing, int columns, int rows)
    : InfiniteContainer(itemSpacing),
      fixedColumns_(columns),
      fixedRows_(rows),
      pool_(std::make_shared<RendererPool>(std::move(itemFactory))),
      itemWidth_(toInt32(itemWidth)),
      itemHeight_(toInt32(itemHeight))
{
    // A list that is filled before it is sized would otherwise measure its own rows, and grow with each.
    Container::setW(viewport().width);
    Container::setH(viewport().height);
}

int GridList::columns() const
{
    if (fixedColumns_ > 0)
        return fixedColumns_;
    if (fixedRows_ > 0)
        return divideRoundingUp(numItems(), fixedRows_);
    // The last column needs no gap after it, so one spacing is added first: width 320 with items
    // of 100 and a spacing of 10 gives 330 / 110 = 3.
    return std::max(1, cellAt(w() + itemSpacing_, pitchX()));
}

int GridList::rows() const
{
    return divideRoundingUp(numItems(), columns());
}

double GridList::getItemX(int index) const
{
    return columns() > 0 ? index % columns() * pitchX() : 0;
}

double GridList::getItemY(int index) const
{
    return columns() > 0 ? index / columns() * pitchY() : 0;
}

double GridList::getContentWidth() const
{
    return std::max(0, columns() * pitchX() - itemSpacing_);
}

double GridList::getContentHeight() const
{
    return std::max(0, rows() * pitchY() - itemSpacing_);
}

void GridList::setItemWidth(double width)
{
    // updateViewport() sizes a row only when it takes it from the pool, so the rows in place have
    // to go back first or they would keep their old width.
    itemWidth_ = toInt32(width);
    clearItemRenderers();
    update();
}

void GridList::setItemHeight(double height)
{
    itemHeight_ = toInt32(height);
    clearItemRenderers();
    update();
}

int GridList::cellSize(double length, int count) const
{
    // The gaps between the cells come off before dividing: 320 for three cells with a spacing of
    // 10 is (320 - 20) / 3 = 100. A length smaller than its gaps gives 0.
    return std::max(0, toInt32((length - (count - 1) * itemSpacing_) / count));
}

void GridList::setW(double w)
{
    if (fixedColumns_ > 0) {
        itemWidth_ = cellSize(w, fixedColumns_);
        for (const auto& renderer : itemRenderers())
            if (renderer)
                renderer->setW(itemWidth_);
    }
    InfiniteContainer::setW(w);
}

void GridList::setH(double h)
{
    if (fixedRows_ > 0) {
        itemHeight_ = cellSize(h, fixedRows_);
        for (const auto& renderer : itemRenderers())
            if (renderer)
                renderer->setH(itemHeight_);
    }
    InfiniteContainer::setH(h);
}

std::shared_ptr<Tween> GridList::centerAt(int index, double time)
{
    if (!hasItem(index))
        return Tween::to(0, {});
    // An item of 100 at x 220 in a list 320 wide should sit at 110, so the content goes to 110 -
    // 220 = -110.
    return scrollTo(half(w() - itemWidth_) - getItemX(index), half(h() - itemHeight_) - getItemY(index), time);
}

void GridList::updateViewport()
{
    InfiniteContainer::updateViewport();

    const Rect& view = viewport();
    const int perRow = columns();
    // The cells form one run of indices, from the top left of the view to its bottom right. When
    // the view is narrower than a row, the cells of the run that lie beside the view get renderers
    // too.
    const int first = perRow * std::max(0, cellAt(view.y, pitchY())) + std::max(0, cellAt(view.x, pitchX()));
    const int lastInView = perRow * std::min(rows() - 1, cellAt(view.bottom(), pitchY())) +
                           std::min(perRow - 1, cellAt(view.right(), pitchX()));
    // The items are shared, and may have become fewer than the slots.
    const int last = std::min({lastInView, numSlots() - 1, numItems() - 1});

    releaseRenderersOutside(first, last);
    for (int index = first; index <= last && hasSlot(index) && hasItem(index); ++index) {
        Container* renderer = itemRenderers()[index].get();
        if (!renderer) {
            renderer = &takeRenderer(index);
            renderer->resize(itemWidth_, itemHeight_);
        }
        renderer->setPosition(getItemX(index), getItemY(index));
    }
}

void GridList::onClick()
{
    // Taking off the content's position turns the tap into content coordinates: 30 with the
    // content at -250 is 280. A tap beside the columns leaves the selection alone.
    const Point point = touchListener_.stopPoint() - content().position();
    const int column = cellAt(point.x, pitchX());
    const int row = cellAt(point.y, pitchY());
    if (column >= 0 && column < columns())
        selectIndex(row < 0 ? -1 : columns() * row + column);
    InfiniteContainer::onClick();
}

} // namespace fc::ui
