#pragma once

#include "platform/scene/DisplayObject.h"

#include <vector>

namespace fc::ui {

/// Calls handlers straight from the stage's own click, for platforms that open a page or a login only from there.
/// Every visible item under the click is called, whatever covers it.
class SyncClickListener : public Lifetime {
public:
    static inline double defaultDragDistance = 30;

    explicit SyncClickListener(scene::Stage& stage);

    /// A second handler for an object replaces the first. An object that is disposed or gone is forgotten.
    void addListener(scene::DisplayObject& object, Callback<> handler);
    void removeListener(const scene::DisplayObject& object);
    void dispose() { dropCallbacks(); }

    /// A release this far from its press is no click.
    double dragDistance = defaultDragDistance;

private:
    struct Item {
        Owner lifetime;
        scene::DisplayObject* object;
        Callback<> handler;
    };

    void onMouseButton(const scene::MouseButtonEvent& event);

    std::vector<Item> items_;
    Point startPoint_;
};

} // namespace fc::ui
