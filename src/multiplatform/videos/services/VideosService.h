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

    /// Milliseconds for which the last video has played; 0 when none has started.
    double playbackDuration() const;

protected:
    Promise<bool> searchStart();
    void searchComplete(bool available, const std::optional<Err>& error = {});
    Promise<> videoStart();
    void videoPlay();
    void videoComplete() { play_.resolve(); }
    void videoCancelled() { play_.reject(Err::CANCELLED); }

private:
    Deferred<bool> search_;
    Deferred<> play_;
    std::optional<double> playStart_;
};

} // namespace fc::multiplatform
