/*
 * Turns the notices of the mediation extension into the outcome of a search or a showing. A search
 * is settled before getVideos() returns, from what the extension has already loaded. A showing
 * listens for notices until finish() settles it, on a reward, on a failure, or when the wait after
 * a close runs out.
 */
#include "multiplatform/videos/services/VideosServiceMediation.h"

#include "foundation/log/Log.h"
#include "multiplatform/ExternalCalls.h"
#include "platform/runtime/Loop.h"

namespace fc::multiplatform {

using Notice = extensions::AdMediation::Notice;

namespace {

Log& logger = Log::named("multiplatform.VideosServiceMediation");

/// Some networks report the reward only after the video has closed.
constexpr double rewardGrace = 1500;

} // namespace

bool VideosServiceMediation::isPreloaded(const std::string& placement)
{
    return mediation_.instance().isRewardedVideoAvailable() && !mediation_.instance().isPlacementCapped(placement);
}

Promise<bool> VideosServiceMediation::getVideos(const std::string& userId, const std::string& placement)
{
    // Must come first: it clears the former outcome and renews the promise that searchComplete()
    // settles.
    Promise<bool> search = searchStart();
    const auto failure = attempt([&] {
        mediation_.instance().setDynamicUserId(userId);
        searchComplete(isPreloaded(placement));
    });
    if (failure)
        searchComplete(false, failure);
    return search;
}

Promise<> VideosServiceMediation::showVideo(const std::string& placement)
{
    return guarded([&]() -> Promise<> {
        if (!isPreloaded(placement))
            return rejectedWith(Err::NOT_READY);
        auto& mediation = mediation_.instance();
        notices_ = mediation.signalRewardedVideo.add(this, std::bind_front(&VideosServiceMediation::onNotice, this));
        mediation.showRewardedVideo(placement);
        return videoStart();
    });
}

void VideosServiceMediation::onNotice(Notice notice, const extensions::Failure& failure)
{
    if (notice == Notice::rewarded) {
        finish(true);
    } else if (notice == Notice::closed) {
        // The close is recorded before the wait. Closed at 9000 without a reward, the showing is
        // cancelled at 10500, yet its playback still ends at 9000.
        videoClosed();
        grace_ = Loop::current().after(this, rewardGrace, [this] { finish(false); });
    } else if (notice == Notice::showFailed) {
        logger.warn("showVideo: failed", failure.id, failure.text);
        finish(false);
    } else if (notice == Notice::clicked) {
        logger.info("showVideo: clicked");
    }
}

void VideosServiceMediation::finish(bool rewarded)
{
    // Drops both sources of an ending before settling, so that a late notice or the timer cannot
    // settle the same showing again.
    notices_.cancel();
    grace_.cancel();
    if (rewarded)
        videoComplete();
    else
        videoCancelled();
}

} // namespace fc::multiplatform
