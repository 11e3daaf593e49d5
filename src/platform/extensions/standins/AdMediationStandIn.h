#pragma once

#include "platform/extensions/AdMediation.h"
#include "platform/extensions/standins/StandIn.h"

#include <set>

namespace fc::extensions {

/// Shows a placard with a countdown in place of every ad. A video earns its reward when the countdown ends.
class AdMediationStandIn final : public AdMediation, StandIn {
public:
    static constexpr double interstitialSeconds = 5;
    static constexpr double videoSeconds = 15;

    explicit AdMediationStandIn(const Surroundings& surroundings) : StandIn(*this, surroundings) {}

    Outcome loadOutcome = Outcome::natural;
    /// A scripted success is a click on the interstitial, or a video watched to its end; cancelling closes at once.
    Outcome showOutcome = Outcome::natural;
    bool videoAvailable = true;
    std::set<std::string> cappedPlacements;

    bool paused = false;
    std::string userId;

    void init(const std::string&, const std::vector<std::string>&) override {}
    void setPaused(bool isPaused) override { paused = isPaused; }
    void loadInterstitial(Reply<> reply) override;
    void showInterstitial(const std::string& placement) override;

    bool isRewardedVideoAvailable() const override { return videoAvailable; }
    bool isPlacementCapped(const std::string& placement) const override { return cappedPlacements.contains(placement); }
    void setDynamicUserId(const std::string& id) override { userId = id; }
    void showRewardedVideo(const std::string& placement) override;

private:
    using Notices = Signal<Notice, const Failure&>;

    void show(Notices& notices, Notice success, Presenter::Placard placard);
    Callback<> sending(Notices& notices, std::vector<Notice> sent);
};

} // namespace fc::extensions
