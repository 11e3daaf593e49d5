/*
 * Declares a loading view that animates itself: its frame listener calls update, and show and hide
 * merely switch visibility, so the parts are kept for the next time.
 */
#pragma once

#include "platform/scene/Color.h"
#include "ui/containers/Container.h"
#include "ui/listeners/FrameListener.h"

namespace fc::minigames {

/// A veil over the whole screen with a spinner in its middle.
class VMiniGameLoading : public ui::Container {
public:
    VMiniGameLoading() { name = "loading"; }

    void addQuadBackground(scene::Color color, double alpha);
    void addLoading(std::shared_ptr<DisplayObject> spinner);

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    virtual void update(double elapsed);
    void resize(double width, double height) override;

    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<DisplayObject> loading;

private:
    // Calls update through this, so an override in a subclass is the one that runs.
    ui::FrameListener frames_{this, this, [this](double elapsed) { update(elapsed); }};
};

} // namespace fc::minigames
