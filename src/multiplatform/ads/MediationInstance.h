#pragma once

#include "platform/extensions/AdMediation.h"

namespace fc::multiplatform {

/// The providers' handle on the ad-mediation extension. The first one of a process initialises it.
class MediationInstance {
public:
    MediationInstance(extensions::AdMediation& extension, const std::string& appKey,
                      const std::vector<std::string>& adUnits = {"interstitial", "rewardedvideo"});

    /// Throws when the initialisation has failed.
    extensions::AdMediation& instance() const;

private:
    extensions::AdMediation* instance_;
};

} // namespace fc::multiplatform
