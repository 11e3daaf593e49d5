#pragma once

#include "foundation/promise/Promise.h"
#include "ui/listeners/TouchListener.h"

namespace fc::ui {

/// Waits for the next tap that begins after it was made, anywhere on the given stage but on what it excludes. Keep it
/// for as long as the tap is wanted: once it is disposed or gone, the promise stays pending.
class NextTap : public Lifetime {
public:
    /// Says whether a tap on this object is to be ignored. It is asked anew at every tap.
    using Exclusion = std::function<bool(const scene::DisplayObject& tapped)>;

    /// The stage is the one that shows what the tap closes: with two games in one process, the stage made last is
    /// another game's, whose taps would close it while its own were lost.
    explicit NextTap(scene::Stage& stage, Exclusion exclude = {});
    /// Excludes these objects and all inside them: `NextTap::inside({callout.get(), this})`. Nulls are skipped.
    static Exclusion inside(const std::vector<const scene::DisplayObject*>& objects);

    Promise<> promise() const { return tapped_.promise(); }
    void dispose() { touch_.dispose(); }

private:
    void onClick();

    Exclusion exclude_;
    Deferred<> tapped_;
    TouchListener touch_;
};

} // namespace fc::ui
