/*
 * Declares the provider that answers searches from what the extension has loaded and reduces its
 * notices to one outcome for each showing.
 */
#pragma once

#include "multiplatform/ads/MediationInstance.h"
#include "multiplatform/videos/services/VideosService.h"

namespace fc::multiplatform {

/// Rewarded videos from the ad-mediation extension, which loads them by itself.
class VideosServiceMediation : public VideosService {
public:
    explicit VideosServiceMediation(MediationInstance mediation) : VideosService("Mediation"), mediation_(mediation) {}

    bool isPreloaded(const std::string& placement) override;
    Promise<bool> getVideos(const std::string& userId, const std::string& placement) override;
    Promise<> showVideo(const std::string& placement) override;

private:
    void onNotice(extensions::AdMediation::Notice notice, const extensions::Failure& failure);
    void finish(bool rewarded);

    MediationInstance mediation_;
    // Held from showVideo() until finish().
    Subscription notices_;
    // Pending only after a close; a reward that comes in time cancels it through finish().
    Subscription grace_;
};

} // namespace fc::multiplatform
