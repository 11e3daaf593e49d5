#pragma once

#include "platform/scene/input/Event.h"

#include <optional>
#include <set>

namespace fc::scene {
class Stage;
}

namespace fc::ui {

/// Knows which keys are held, and calls back on presses and releases.
class KeyboardListener : public Lifetime {
public:
    explicit KeyboardListener(scene::Stage* stage = nullptr) { listen(stage); }
    KeyboardListener(const KeyboardListener&) = delete;
    KeyboardListener& operator=(const KeyboardListener&) = delete;

    /// Forgets the held keys. Null stops listening.
    void listen(scene::Stage* stage);
    bool isKeyDown(int keyCode) const { return held_.contains(keyCode); }
    /// The last press or release.
    const scene::KeyEvent& event() const { return event_; }

    /// When set, only these keys reach the callbacks. isKeyDown() still knows all.
    std::optional<std::set<int>> filter;
    Callback<> any, down, up;

private:
    void onKey(const scene::KeyEvent& event, bool pressed);

    std::set<int> held_;
    scene::KeyEvent event_;
};

} // namespace fc::ui
