/*
 * Keeps the promises and clock readings of one provider's search and playback. A subclass opens a
 * promise with searchStart() or videoStart() and settles it later through the matching protected
 * call.
 */
#include "multiplatform/videos/services/VideosService.h"

#include "platform/runtime/Loop.h"

namespace fc::multiplatform {

Promise<bool> VideosService::getVideos(const std::string&, const std::string&)
{
    videosAvailable = false;
    return resolvedWith(false);
}

double VideosService::playbackDuration() const
{
    // Until the close is recorded, the present time stands in for it. Started at 2000 and closed
    // at 9000, the video has played 7000, however late this is asked.
    return playStart_ ? playEnd_.value_or(Loop::current().runTime()) - *playStart_ : 0;
}

Promise<bool> VideosService::searchStart()
{
    videosAvailable = false;
    search_ = {};
    return searchTimeout > 0 ? search_.promise().timeout(searchTimeout) : search_.promise();
}

void VideosService::searchComplete(bool available, const std::optional<Err>& error)
{
    videosAvailable = available;
    if (error)
        search_.reject(*error);
    else
        search_.resolve(available);
}

Promise<> VideosService::videoStart()
{
    videoPlay();
    play_ = {};
    return play_.promise();
}

void VideosService::videoPlay()
{
    // Not the calendar, or setting the date forward would pay for a video that was never watched.
    playStart_ = Loop::current().runTime();
    playEnd_.reset();
}

void VideosService::videoClosed()
{
    // Only the first close counts, so a cancel that follows it does not lengthen the playback.
    if (!playEnd_)
        playEnd_ = Loop::current().runTime();
}

void VideosService::videoCancelled()
{
    videoClosed();
    play_.reject(Err::CANCELLED);
}

} // namespace fc::multiplatform
