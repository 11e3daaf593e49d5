/*
 * Wires the outside services to one facade: a setter passes its service through linked, which
 * gives it a pointer back to the facade, and then stores it in its slot. Services reach one
 * another through that pointer, as ExternalBaseAPI does for analytics and the network. Replacing
 * the device also links ads and videos again. The language table takes a separate path, from
 * setLang to a single listener.
 */
#include "multiplatform/ExternalAPI.h"

#include "multiplatform/ads/AdsAPI.h"
#include "multiplatform/analytics/AnalyticsAPI.h"
#include "multiplatform/banners/BannersAPI.h"
#include "multiplatform/config/ConfigAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/facebook/FacebookAPI.h"
#include "multiplatform/gamecenter/GameCenterAPI.h"
#include "multiplatform/network/NetworkAPI.h"
#include "multiplatform/offerwall/OfferWallAPI.h"
#include "multiplatform/payment/PaymentAPI.h"
#include "multiplatform/privacy/PrivacyAPI.h"
#include "multiplatform/push/PushAPI.h"
#include "multiplatform/rating/RatingAPI.h"
#include "multiplatform/twitter/TwitterAPI.h"
#include "multiplatform/videos/VideosAPI.h"

namespace fc::multiplatform {

namespace {

// Returns the service so that a setter can link and store it in one statement. The slot is written
// only after this returns, so during setExternal the facade still shows the slot's old occupant.
// Null passes straight through.
template <class Service>
std::shared_ptr<Service> linked(std::shared_ptr<Service> service, ExternalAPI* external)
{
    if (service)
        service->setExternal(external);
    return service;
}

} // namespace

ExternalAPI::ExternalAPI(scene::Stage& stage)
{
    // The device goes first, so that services linked later can already find it in their
    // setExternal. Ads and videos are still null here, so setDevice has nothing to link again.
    setDevice(std::make_shared<DeviceAPI>(stage));
    setNetwork(std::make_shared<NetworkAPI>());
    setPayment(std::make_shared<PaymentAPI>());
    setPush(std::make_shared<PushAPI>());
    setAnalytics(std::make_shared<AnalyticsAPI>());
    setAds(std::make_shared<AdsAPI>());
    setOfferwall(std::make_shared<OfferWallAPI>());
    setVideos(std::make_shared<VideosAPI>());
    setFacebook(std::make_shared<FacebookAPI>());
    setTwitter(std::make_shared<TwitterAPI>());
    setGamecenter(std::make_shared<GameCenterAPI>());
    setPrivacy(std::make_shared<PrivacyAPI>());
}

ExternalAPI::~ExternalAPI() = default;

void ExternalAPI::setDevice(std::shared_ptr<DeviceAPI> device)
{
    if (device_)
        device_->dispose();
    // The slot must hold the new device before ads and videos are linked again, or they would find
    // the disposed one.
    device_ = linked(std::move(device), this);

    // These two listen to the device, so they are linked again to hear the new one.
    linked(ads_, this);
    linked(videos_, this);
}

void ExternalAPI::setNetwork(std::shared_ptr<NetworkAPI> network)
{
    network_ = linked(std::move(network), this);
}

void ExternalAPI::setPayment(std::shared_ptr<PaymentAPI> payment)
{
    payment_ = linked(std::move(payment), this);
}

void ExternalAPI::setPush(std::shared_ptr<PushAPI> push)
{
    push_ = linked(std::move(push), this);
}

void ExternalAPI::setConfig(std::shared_ptr<ConfigAPI> config)
{
    config_ = linked(std::move(config), this);
}

void ExternalAPI::setAnalytics(std::shared_ptr<AnalyticsAPI> analytics)
{
    analytics_ = linked(std::move(analytics), this);
}

void ExternalAPI::setAds(std::shared_ptr<AdsAPI> ads)
{
    ads_ = linked(std::move(ads), this);
}

void ExternalAPI::setBanners(std::shared_ptr<BannersAPI> banners)
{
    banners_ = linked(std::move(banners), this);
}

void ExternalAPI::setOfferwall(std::shared_ptr<OfferWallAPI> offerwall)
{
    offerwall_ = linked(std::move(offerwall), this);
}

void ExternalAPI::setVideos(std::shared_ptr<VideosAPI> videos)
{
    videos_ = linked(std::move(videos), this);
}

void ExternalAPI::setFacebook(std::shared_ptr<FacebookAPI> facebook)
{
    facebook_ = linked(std::move(facebook), this);
}

void ExternalAPI::setTwitter(std::shared_ptr<TwitterAPI> twitter)
{
    twitter_ = linked(std::move(twitter), this);
}

void ExternalAPI::setGamecenter(std::shared_ptr<GameCenterAPI> gamecenter)
{
    gamecenter_ = linked(std::move(gamecenter), this);
}

void ExternalAPI::setPrivacy(std::shared_ptr<PrivacyAPI> privacy)
{
    privacy_ = linked(std::move(privacy), this);
}

void ExternalAPI::setRating(std::shared_ptr<RatingAPI> rating)
{
    rating_ = linked(std::move(rating), this);
}

void ExternalAPI::dispose()
{
    // Lists all fifteen slots, so a new slot needs an entry here too. Empty ones give null and are
    // skipped.
    const std::initializer_list<ExternalBaseAPI*> services = {
        payment(),   facebook(), network(), push(),   device(),  analytics(), ads(),       banners(),
        offerwall(), videos(),   twitter(), rating(), privacy(), config(),    gamecenter()};
    for (ExternalBaseAPI* service : services)
        if (service)
            service->dispose();
}

// Only a weak pointer is kept, so the caller must keep the table alive. Null clears it, and the
// listener is then called with an expired pointer.
void ExternalAPI::setLang(const std::shared_ptr<const Lang>& lang)
{
    lang_ = lang;
    if (langListener_)
        langListener_(lang_);
}

// There is one listener at a time: a new one replaces the last, and an empty function removes it.
void ExternalAPI::onLang(std::function<void(const std::weak_ptr<const Lang>&)> listener)
{
    langListener_ = std::move(listener);
    if (langListener_ && !lang_.expired())
        langListener_(lang_);
}

} // namespace fc::multiplatform
