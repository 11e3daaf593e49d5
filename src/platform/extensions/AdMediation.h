#pragma once

#include "platform/extensions/Extension.h"

#include <vector>

namespace fc::extensions {

/// Interstitials and rewarded videos.
class AdMediation : public Extension {
public:
    enum class Notice { opened, showSucceeded, showFailed, clicked, rewarded, closed };

    /// What becomes of the ad that is being shown. The failure is filled for showFailed only.
    Signal<Notice, const Failure&> signalInterstitial;
    Signal<Notice, const Failure&> signalRewardedVideo;

    virtual void init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void setPaused(bool paused) = 0;

    virtual void loadInterstitial(Reply<> reply) = 0;
    virtual void showInterstitial(const std::string& placement) = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual bool isPlacementCapped(const std::string& placement) const = 0;
    virtual void setDynamicUserId(const std::string& userId) = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;
};

} // namespace fc::extensions
