#pragma once

#include "platform/scene/Juggler.h"
#include "platform/scene/Stage.h"

namespace fc::scene {

/// One boot's share of the stage: the game's root and the juggler. A reboot disposes the host and makes another.
///
/// While the host is stopped there are no frame events, the juggler stands still and only the overlay takes touches.
class Host : public Lifetime {
public:
    /// Puts the root on the stage at once. The host is stopped until start(), and the stage must outlive it.
    Host(Stage& stage, std::shared_ptr<DisplayContainer> root);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    Stage& stage() const { return stage_; }
    const std::shared_ptr<DisplayContainer>& root() const { return root_; }
    Juggler& juggler() { return *juggler_; }

    void start() { started_ = true; }
    void stop() { started_ = false; }
    bool isStarted() const { return started_; }

    /// Shows the frame rate and the number of draw calls in a corner.
    bool showStats() const { return stats_ != nullptr; }
    void setShowStats(bool show);

    /// Takes the root off the stage, disposes it and empties the juggler.
    virtual void dispose();

private:
    void leaveStage();

    Stage& stage_;
    /// Expires with the stage, which the host may outlive.
    std::weak_ptr<Stage> stageAlive_;
    std::shared_ptr<DisplayContainer> root_;
    std::shared_ptr<Juggler> juggler_ = std::make_shared<Juggler>();
    std::shared_ptr<DisplayObject> stats_;
    bool started_ = false;
};

} // namespace fc::scene
