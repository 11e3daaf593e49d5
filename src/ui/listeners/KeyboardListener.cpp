/*
 * Tracks held keys from the stage's key signals and passes each press or release to `any` and then
 * to `down` or `up`.
 */
#include "ui/listeners/KeyboardListener.h"

#include "platform/scene/Stage.h"

namespace fc::ui {

void KeyboardListener::listen(scene::Stage* stage)
{
    dropCallbacks();
    held_.clear();
    if (!stage)
        return;
    stage->signalKeyDown.add(this, [this](scene::KeyEvent& event) { onKey(event, true); });
    stage->signalKeyUp.add(this, [this](scene::KeyEvent& event) { onKey(event, false); });
}

void KeyboardListener::onKey(const scene::KeyEvent& event, bool pressed)
{
    // The event and the held keys are updated ahead of the filter, so both also reflect keys that
    // it stops.
    event_ = event;
    if (pressed)
        held_.insert(event.keyCode);
    else
        held_.erase(event.keyCode);
    if (filter && !filter->contains(event.keyCode))
        return;
    // Copied first, because `any` may replace the callbacks or destroy the listener.
    const Callback<> specific = pressed ? down : up;
    any();
    specific();
}

} // namespace fc::ui
