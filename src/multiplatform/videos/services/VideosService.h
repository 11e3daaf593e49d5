#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalBaseService.h"

namespace fc::multiplatform {

/// One provider of rewarded videos.
class VideosService : public ExternalBaseService {
public:
    using ExternalBaseService::ExternalBaseService;

    /// The outcome of the last search.
    bool videosAvailable = false;
    /// Milliseconds; 0 for no limit.
    double searchTimeout = 5000;

    virtual bool isPreloaded(const std::string& /*placement*/) { return true; }
    virtual Promise<bool> getVideos(const std::string& userId, const std::string& placement);
    /// Resolves when the video has earned its reward, and rejects with "cancelled" when it is closed before.
    virtual Promise<> showVideo(const std::string& /*placement*/) { return rejectedWith(Err::NOT_READY); }

    /// Milliseconds for which the last video has played, up to its close; 0 when none has started.
    double playbackDuration() const;

protected:
    Promise<bool> searchStart();
    void searchComplete(bool available, const std::optional<Err>& error = {});
    Promise<> videoStart();
    void videoPlay();
    void videoComplete() { play_.resolve(); }
    /// The video has left the screen: what comes after, such as the wait for a late reward, is not watching.
    void videoClosed();
    /// Also closes the video, unless that was said before.
    void videoCancelled();

private:
    Deferred<bool> search_;
    Deferred<> play_;
    std::optional<double> playStart_;
    std::optional<double> playEnd_;
};

} // namespace fc::multiplatform
