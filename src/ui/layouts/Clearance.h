#pragma once

#include "platform/scene/DisplayObject.h"

#include <span>
#include <vector>

namespace fc::ui {

/// The buttons and texts that a screen shows, so that what is laid over it can be placed where it covers none of them.
/// Hidden objects, the parts of rows that a list's mask cuts away, and what lies wholly under a dialog of a later layer
/// do not count. A picture that rises out of a button, such as a building card's, counts as a figure of its own: the
/// button's bounds leave it out, but the player sees it as the button's.
class Clearance {
public:
    struct Figure {
        Rect bounds;
        const scene::DisplayObject* object;
        /// The part of a picture of the object that rises above it.
        bool picture = false;
    };

    /// Looks under each of `beneath`, in the space of `space`, leaving `except` and all within them out.
    Clearance(const scene::DisplayObject& space, std::span<const scene::DisplayObject* const> beneath,
              std::span<const scene::DisplayObject* const> except = {});

    const std::vector<Figure>& figures() const { return figures_; }
    /// Leaves out what lies mostly within the area or holds most of it, such as the target that an overlay points at.
    void leaveOut(const Rect& area);
    /// Counts an area as one more figure, such as the text that an overlay has already placed.
    void add(const Rect& area) { figures_.push_back({area, nullptr}); }
    /// More than a touch of the area lies over one of the figures.
    bool covers(const Rect& area) const;
    /// The index of the first place that covers nothing, or of the one that covers least.
    std::size_t clearest(std::span<const Rect> places) const;

    /// What one rectangle may share with another and still only touch it: a bubble points at its target.
    static constexpr double touch = 4;
    static bool overlaps(const Rect& a, const Rect& b);
    /// A rectangle of the object's own space, as it lies in another's.
    static Rect inSpace(const scene::DisplayObject& object, const Rect& local, const scene::DisplayObject& space);
    /// The parts of the pictures within the object that rise above its bounds, as far as masks let them through, in the
    /// space of `space` (the stage's where it is null).
    static std::vector<Rect> risen(const scene::DisplayObject& object, const scene::DisplayObject* space);
    /// All that the player sees as the object: its bounds and the pictures that rise out of it, in the same space.
    static Rect seen(const scene::DisplayObject& object, const scene::DisplayObject* space);

private:
    void collect(const scene::DisplayObject& node, std::span<const scene::DisplayObject* const> except);

    const scene::DisplayObject& space_;
    std::vector<Figure> figures_;
};

} // namespace fc::ui
