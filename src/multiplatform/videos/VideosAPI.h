#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ads/AdvertisingAPI.h"
#include "platform/runtime/Signal.h"

namespace fc::multiplatform {

class VideosService;

/// Rewarded videos: finds one, plays it and says whether the player has earned the reward, which the caller grants.
class VideosAPI : public AdvertisingAPI {
public:
    static constexpr double defaultCreditOnCloseMinTime = 14000;

    VideosAPI();

    /// After every credited video.
    Signal<> signalVideoCompleted;
    /// The names of the providers, in the order in which they are searched.
    std::vector<std::string> providers;
    /// Milliseconds between a credited video and the next search.
    double cooldown = 0;
    /// A video closed early still credits once it has played this many milliseconds.
    bool creditOnCloseAllowed = true;
    double creditOnCloseMinTime = defaultCreditOnCloseMinTime;

    void addService(std::shared_ptr<VideosService> service);
    bool hasProviders() const { return !providers.empty(); }
    bool isAvailable() const;
    /// The provider whose search succeeded, until its video has been played.
    VideosService* currentService() const { return current_; }

    /// Whether the cooldown has passed.
    bool isReady(const std::string& placement = {}) const;
    bool isPreloaded(const std::string& placement) const;
    /// Resolves with whether a video is ready. Calls made during a search share it.
    Promise<bool> getVideos(const std::string& serverId, const std::string& memberId, const std::string& placement);
    /// Resolves with whether the player is to be credited. Never rejects.
    Promise<bool> showVideo(const std::string& placement);

    void dispose() override;

private:
    Promise<bool> startSearch(const std::string& placement);
    Promise<bool> search(std::size_t index, const std::string& placement);
    bool complete(const std::string& placement);
    bool judgeClose(const VideosService& service, const std::string& placement);
    bool refuse(const std::string& kind, const std::string& placement);

    std::vector<std::shared_ptr<VideosService>> services_;
    VideosService* current_ = nullptr;
    std::string userId_;
    std::optional<Promise<bool>> search_;
};

} // namespace fc::multiplatform
