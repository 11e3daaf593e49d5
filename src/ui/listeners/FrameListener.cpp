/*
 * Relays a display object's stage and frame signals to its own callbacks, for one target at a
 * time.
 */
#include "ui/listeners/FrameListener.h"

namespace fc::ui {

void FrameListener::listen(scene::DisplayObject* target)
{
    // Without this, the previous target would go on calling back.
    dropCallbacks();
    target_ = target;
    if (!target)
        return;
    targetLifetime_ = target;
    target->signalAddedToStage.add(this, [this] { added(); });
    target->signalRemovedFromStage.add(this, [this] { removed(); });
    target->signalEnterFrame.add(this, [this](double elapsed) {
        // Stored before the callback, so that elapsed() already agrees inside it.
        elapsed_ = elapsed;
        frame(elapsed);
    });
}

} // namespace fc::ui
