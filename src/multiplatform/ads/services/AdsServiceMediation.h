/*
 * Defines a provider that works through a mediation handle and keeps a subscription to the
 * extension's notices while a show is under way.
 */
#pragma once

#include "multiplatform/ads/MediationInstance.h"
#include "multiplatform/ads/services/AdsService.h"

namespace fc::multiplatform {

/// Interstitials from the ad-mediation extension.
class AdsServiceMediation : public AdsService {
public:
    explicit AdsServiceMediation(MediationInstance mediation) : AdsService("Mediation"), mediation_(mediation) {}

    Promise<bool> getAd(const std::string& placement) override;
    Promise<bool> showAd(const std::string& placement) override;

private:
    void onNotice(extensions::AdMediation::Notice notice, const extensions::Failure& failure);

    MediationInstance mediation_;
    // Set by showAd() and cancelled in onNotice() by the notice that settles the show.
    Subscription notices_;
};

} // namespace fc::multiplatform
