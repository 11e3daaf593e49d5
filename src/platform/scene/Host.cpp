#include "platform/scene/Host.h"

#include "platform/runtime/Loop.h"
#include "platform/scene/render/StatsDisplay.h"

#include <stdexcept>
#include <utility>

namespace fc::scene {

Host::Host(Stage& stage, std::shared_ptr<DisplayContainer> root)
    : stage_(stage), stageAlive_(stage.self_), root_(std::move(root))
{
    if (stage_.host_)
        throw std::logic_error("The stage already has a host");
    stage_.host_ = this;
    stage_.addChildAt(root_, 0);
}

Host::~Host()
{
    leaveStage();
    // A host may go during one of its juggler's own calls.
    if (Loop::exists())
        Loop::current().releaseLater(juggler_);
}

void Host::setShowStats(bool show)
{
    if (show && !stats_)
        stats_ = stage_.overlay().add<StatsDisplay>(stage_);
    else if (!show && stats_)
        std::exchange(stats_, nullptr)->removeFromParent(true);
}

void Host::dispose()
{
    leaveStage();
    root_->dispose();
    dropCallbacks();
}

void Host::leaveStage()
{
    stop();
    setShowStats(false);
    root_->removeFromParent();
    juggler_->purge();
    // The loop may release a disposed host after the stage has gone. Its own stage is asked, not the current one: with
    // a second stage current, that one would keep pointing here and advance a freed juggler at the next frame.
    if (const auto stage = stageAlive_.lock(); stage && stage->host_ == this)
        stage->host_ = nullptr;
}

} // namespace fc::scene
