#include "multiplatform/desktop/DesktopServices.h"

#include "multiplatform/ExternalAPI.h"
#include "multiplatform/ads/AdsAPI.h"
#include "multiplatform/ads/services/AdsServiceMediation.h"
#include "multiplatform/analytics/AnalyticsAPI.h"
#include "multiplatform/analytics/services/AnalyticsServiceAttribution.h"
#include "multiplatform/config/ConfigAPINative.h"
#include "multiplatform/desktop/OverlayPresenter.h"
#include "multiplatform/device/DeviceAPIDesktop.h"
#include "multiplatform/facebook/FacebookAPIMobile.h"
#include "multiplatform/gamecenter/GameCenterAPIPlayStore.h"
#include "multiplatform/network/NetworkAPIMobile.h"
#include "multiplatform/payment/PaymentAPIPlayStore.h"
#include "multiplatform/privacy/PrivacyAPI.h"
#include "multiplatform/push/PushAPIAndroid.h"
#include "multiplatform/rating/RatingAPIMobile.h"
#include "multiplatform/twitter/TwitterAPI.h"
#include "multiplatform/videos/VideosAPI.h"
#include "multiplatform/videos/services/VideosServiceMediation.h"
#include "platform/extensions/standins/StandIns.h"

namespace fc::multiplatform {

DesktopServices::DesktopServices(scene::Stage& stage, ProductSettings settings)
    : stage_(stage), settings_(std::move(settings)), presenter_(std::make_unique<OverlayPresenter>(stage))
{
    std::vector<std::string> achievementIds;
    for (const auto& [name, id] : settings_.achievements)
        achievementIds.push_back(id);
    standIns_ = std::make_unique<extensions::StandIns>(extensions::Surroundings{*presenter_, settings_.hostUrl},
                                                       std::move(achievementIds));
}

// Defined here because the header only declares the types that the two unique_ptr members delete.
DesktopServices::~DesktopServices() = default;

void DesktopServices::install(ExternalAPI& external)
{
    extensions::StandIns& native = *standIns_;
    // Paths such as "config/" and "graph" are appended as they are, so the host address has to end
    // with a slash.
    const std::string& host = settings_.hostUrl;

    external.setNetwork(std::make_shared<NetworkAPIAndroid>(native.mobileServices));
    external.setDevice(std::make_shared<DeviceAPIDesktop>(
        stage_, DeviceExtensions{native.application, native.mobileServices, native.identifiers},
        settings_.applicationId, host + extensions::storePagePath, *presenter_));
    // The folder keeps its default "config", which names the storage and bundle folder; the host's
    // folder is already part of the address.
    external.setConfig(std::make_shared<ConfigAPINative>(settings_.build, host + "config/"));
    external.setPush(std::make_shared<PushAPIAndroid>(native.mobileServices, native.push, settings_.pushSenderId));
    external.setGamecenter(
        std::make_shared<GameCenterAPIPlayStore>(native.games, settings_.leaderboards, settings_.achievements));

    // Ads and videos share this one mediation instance, so both work with the same extension and
    // key.
    const MediationInstance mediation(native.mediation, settings_.mediationKey);
    // Ads, videos and analytics are extended, not replaced, so the facade must already hold these
    // objects when it arrives here.
    external.ads()->addService(std::make_shared<AdsServiceMediation>(mediation));
    external.videos()->addService(std::make_shared<VideosServiceMediation>(mediation));

    external.setPayment(std::make_shared<PaymentAPIPlayStore>(native.billing, settings_.storePublicKey));
    external.setFacebook(std::make_shared<FacebookAPIAndroid>(
        native.social, settings_.facebookAppId, settings_.facebookNamespace, settings_.facebookGraphPrefix));
    external.setRating(
        std::make_shared<RatingAPIPlayStore>(native.rating, native.application, settings_.applicationId));
    external.analytics()->addService(std::make_shared<AnalyticsServiceAttribution>(
        native.attribution, settings_.attributionToken, settings_.attributionEvents));
    // The settings from here on belong after the setters above: made earlier, those for Facebook
    // and payment would land on objects that setFacebook() and setPayment() then replace.
    external.facebook()->withFriends = false;

    // The game's host plays the part of every outside site.
    external.payment()->setHostUrl(host);
    external.facebook()->graphUrl = host + "graph";
    external.twitter()->hostUrl = host;
    external.privacy()->hostUrl = host;
    // The presenter outlives every facade and every game.
    external.onLang(
        [presenter = presenter_.get()](const std::weak_ptr<const Lang>& lang) { presenter->setLang(lang); });
}

} // namespace fc::multiplatform
