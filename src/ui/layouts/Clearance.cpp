/*
 * Gathers the rectangles of buttons, risen pictures and texts under a set of layers, and measures
 * places against them. The constructor walks the layers in order and fills `figures_`, dropping
 * earlier figures that a later layer's view encloses, so the layers have to come from the bottom
 * up. Callers may then trim or extend the list with leaveOut() and add() before covers() and
 * clearest() read it. All rectangles have to be in the space given to the constructor, and that
 * object has to outlive the instance, which keeps a reference to it.
 */
#include "ui/layouts/Clearance.h"

#include "platform/runtime/Utf8.h"
#include "platform/scene/DisplayContainer.h"
#include "platform/scene/Image.h"
#include "platform/scene/text/TextField.h"
#include "ui/DisplayUtils.h"
#include "ui/containers/ViewStack.h"
#include "ui/controls/Button.h"

#include <algorithm>

namespace fc::ui {
namespace {

using scene::DisplayObject;

/// The part that the masks of the object and of its ancestors let through.
Rect shownPart(const DisplayObject& object, Rect bounds, const DisplayObject* space)
{
    // The walk starts at the object itself and goes up to the root, past `space` too, so a mask at
    // any level narrows the result.
    for (const DisplayObject* node = &object; node; node = node->parent())
        if (node->mask())
            bounds = bounds.intersected(node->mask()->getBounds(space));
    return bounds;
}

void addRisen(const DisplayObject& node, double top, const DisplayObject* space, std::vector<Rect>& risen)
{
    if (!DisplayUtils::hasVisibleArea(node))
        return;
    if (dynamic_cast<const scene::Image*>(&node)) {
        const Rect picture = shownPart(node, node.getBounds(space), space);
        // Only the strip above `top` is kept. With a top of 100, a picture from 90 to 140 gives a
        // strip at 90 of height 10, while one that starts at 97 is ignored because it rises by no
        // more than `touch`.
        if (picture.y < top - Clearance::touch && picture.width > 0)
            risen.push_back({picture.x, picture.y, picture.width, std::min(top, picture.bottom()) - picture.y});
    }
    if (const auto* container = dynamic_cast<const scene::DisplayContainer*>(&node))
        for (const auto& child : container->children())
            addRisen(*child, top, space, risen);
}

} // namespace

Clearance::Clearance(const DisplayObject& space, std::span<const DisplayObject* const> beneath,
                     std::span<const DisplayObject* const> except)
    : space_(space)
{
    for (const DisplayObject* layer : beneath) {
        if (!layer || !DisplayUtils::hasVisibility(*layer))
            continue;
        // A dialog hides what lies under it in the layers below, which cannot be covered again.
        if (const auto* stack = dynamic_cast<const ViewStack*>(layer))
            for (const auto& view : stack->views)
                if (DisplayUtils::hasVisibility(*view)) {
                    const Rect panel = view->getBounds(&space_);
                    // A figure goes only when its overlap with the panel is the whole figure; one
                    // that sticks out at any side stays. This layer's own figures are collected
                    // after the loop, so its views cannot remove them.
                    std::erase_if(figures_, [&](const Figure& figure) {
                        return figure.bounds.intersected(panel) == figure.bounds;
                    });
                }
        collect(*layer, except);
    }
}

void Clearance::collect(const DisplayObject& node, std::span<const DisplayObject* const> except)
{
    // Exceptions are matched by address, and returning here skips everything inside them as well.
    if (!DisplayUtils::hasVisibleArea(node) || std::ranges::find(except, &node) != except.end())
        return;
    // A button is one figure, its label and icon included.
    if (dynamic_cast<const Button*>(&node)) {
        figures_.push_back({shownPart(node, node.getBounds(&space_), &space_), &node});
        for (const Rect& rising : risen(node, &space_))
            figures_.push_back(Figure{.bounds = rising, .object = &node, .picture = true});
        return;
    }
    if (const auto* text = dynamic_cast<const scene::TextField*>(&node)) {
        // The bounds of the text are used, not those of the field, so the empty rest of a large
        // field stays free. Blank text gives no figure.
        if (!Utf8::trim(text->text()).empty())
            figures_.push_back({shownPart(node, inSpace(node, text->textBounds(), space_), &space_), &node});
        return;
    }
    if (const auto* container = dynamic_cast<const scene::DisplayContainer*>(&node))
        for (const auto& child : container->children())
            collect(*child, except);
}

// The subject lies within the area, or the area within it. A neighbour that only reaches over the area's edge, as the
// cancel button of a building's ring does over the button beside it, stays a figure to keep off.
void Clearance::leaveOut(const Rect& area)
{
    const auto size = [](const Rect& rect) { return rect.width * rect.height; };
    std::erase_if(figures_, [&](const Figure& figure) {
        const Rect common = area.intersected(figure.bounds);
        // The shared part has to be at least half of the smaller rectangle. For an area of 100 by
        // 100 and a figure of 40 by 20, sharing 20 by 20 is 400 of 800 and removes the figure,
        // while 19 by 20 keeps it. The overlaps() test also keeps figures that share only a thin
        // edge.
        return overlaps(area, figure.bounds) && 2 * size(common) >= std::min(size(area), size(figure.bounds));
    });
}

Rect Clearance::inSpace(const DisplayObject& object, const Rect& local, const DisplayObject& space)
{
    // A negative scale can swap the two corners on the way through global space, so the edges are
    // put in order below.
    const Point a = space.globalToLocal(object.localToGlobal({local.x, local.y}));
    const Point b = space.globalToLocal(object.localToGlobal({local.right(), local.bottom()}));
    return Rect::fromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

std::vector<Rect> Clearance::risen(const DisplayObject& object, const DisplayObject* space)
{
    std::vector<Rect> found;
    // Pictures at any depth are measured against the top of the outermost object, not that of
    // their own parent.
    const double top = object.getBounds(space).y;
    if (const auto* container = dynamic_cast<const scene::DisplayContainer*>(&object))
        for (const auto& child : container->children())
            addRisen(*child, top, space, found);
    return found;
}

Rect Clearance::seen(const DisplayObject& object, const DisplayObject* space)
{
    Rect bounds = object.getBounds(space);
    if (dynamic_cast<const Button*>(&object))
        for (const Rect& picture : risen(object, space))
            bounds = bounds.united(picture);
    return bounds;
}

bool Clearance::overlaps(const Rect& a, const Rect& b)
{
    // Both sides have to exceed `touch`: a shared strip 4 wide and 300 high is still only a touch.
    const Rect common = a.intersected(b);
    return common.width > touch && common.height > touch;
}

bool Clearance::covers(const Rect& area) const
{
    return std::ranges::any_of(figures_, [&](const Figure& figure) { return overlaps(area, figure.bounds); });
}

std::size_t Clearance::clearest(std::span<const Rect> places) const
{
    std::size_t best = 0;
    // Negative means that no place has been measured yet. With no places at all the result is 0,
    // so a caller has to check for that before using it as an index.
    double least = -1;
    for (std::size_t i = 0; i < places.size(); ++i) {
        double covered = 0;
        // The areas are summed figure by figure, so a spot under two figures counts twice.
        for (const Figure& figure : figures_)
            if (overlaps(places[i], figure.bounds)) {
                const Rect common = places[i].intersected(figure.bounds);
                covered += common.width * common.height;
            }
        if (covered == 0)
            return i;
        // The strict comparison keeps the earlier place on a tie: coverings of 300, 200 and 200
        // give index 1. List the preferred places first.
        if (least < 0 || covered < least) {
            least = covered;
            best = i;
        }
    }
    return best;
}

} // namespace fc::ui
