#pragma once

#include "platform/scene/DisplayObject.h"

namespace fc::ui {

/// Calls back in every frame while its target is on the stage, and when the target joins or leaves it.
class FrameListener : public Lifetime {
public:
    explicit FrameListener(scene::DisplayObject* target = nullptr) { listen(target); }
    /// The function takes the elapsed seconds, or nothing: `FrameListener frames_{this, this, [this] { tick(); }};`.
    template <class F>
    FrameListener(scene::DisplayObject* target, Owner owner, F onFrame)
        : frame(std::move(owner), optionally<double>(std::move(onFrame)))
    {
        listen(target);
    }
    FrameListener(const FrameListener&) = delete;
    FrameListener& operator=(const FrameListener&) = delete;

    /// Follows another object, or none. `added` is not called for one that is on the stage already.
    void listen(scene::DisplayObject* target);
    /// Null too once the object is disposed or gone.
    scene::DisplayObject* target() const { return targetLifetime_.alive() ? target_ : nullptr; }
    void dispose() { listen(nullptr); }

    /// The seconds between the last two frames.
    double elapsed() const { return elapsed_; }

    Callback<> added;
    Callback<void(double elapsed)> frame;
    Callback<> removed;

private:
    scene::DisplayObject* target_ = nullptr;
    Owner targetLifetime_;
    double elapsed_ = 0;
};

} // namespace fc::ui
