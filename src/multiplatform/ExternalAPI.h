#pragma once

#include <functional>
#include <memory>

namespace fc::inline foundation {
class Lang;
}
namespace fc::scene {
class Stage;
}

namespace fc::multiplatform {

class AdsAPI;
class AnalyticsAPI;
class BannersAPI;
class ConfigAPI;
class DeviceAPI;
class FacebookAPI;
class GameCenterAPI;
class NetworkAPI;
class OfferWallAPI;
class PaymentAPI;
class PrivacyAPI;
class PushAPI;
class RatingAPI;
class TwitterAPI;
class VideosAPI;

/// The one door from the game to the device, the stores and the outside services. Each boot builds a new one, which
/// starts with a portable service in every slot but config, banners and rating; those are null until filled.
class ExternalAPI {
public:
    explicit ExternalAPI(scene::Stage& stage);
    ExternalAPI(const ExternalAPI&) = delete;
    ExternalAPI& operator=(const ExternalAPI&) = delete;
    ~ExternalAPI();

    DeviceAPI* device() const { return device_.get(); }
    NetworkAPI* network() const { return network_.get(); }
    PaymentAPI* payment() const { return payment_.get(); }
    PushAPI* push() const { return push_.get(); }
    ConfigAPI* config() const { return config_.get(); }
    AnalyticsAPI* analytics() const { return analytics_.get(); }
    AdsAPI* ads() const { return ads_.get(); }
    BannersAPI* banners() const { return banners_.get(); }
    OfferWallAPI* offerwall() const { return offerwall_.get(); }
    VideosAPI* videos() const { return videos_.get(); }
    FacebookAPI* facebook() const { return facebook_.get(); }
    TwitterAPI* twitter() const { return twitter_.get(); }
    GameCenterAPI* gamecenter() const { return gamecenter_.get(); }
    PrivacyAPI* privacy() const { return privacy_.get(); }
    RatingAPI* rating() const { return rating_.get(); }

    /// The language that the device's own sheets speak: a phone's system speaks its own, the desktop's stand-ins the
    /// game's. The listener hears of the table at once when it is known already.
    void setLang(const std::shared_ptr<const Lang>& lang);
    void onLang(std::function<void(const std::weak_ptr<const Lang>&)> listener);

    /// Each setter links the service to this facade; null empties the slot. Only this one disposes what it replaces.
    void setDevice(std::shared_ptr<DeviceAPI> device);
    void setNetwork(std::shared_ptr<NetworkAPI> network);
    void setPayment(std::shared_ptr<PaymentAPI> payment);
    void setPush(std::shared_ptr<PushAPI> push);
    void setConfig(std::shared_ptr<ConfigAPI> config);
    void setAnalytics(std::shared_ptr<AnalyticsAPI> analytics);
    void setAds(std::shared_ptr<AdsAPI> ads);
    void setBanners(std::shared_ptr<BannersAPI> banners);
    void setOfferwall(std::shared_ptr<OfferWallAPI> offerwall);
    void setVideos(std::shared_ptr<VideosAPI> videos);
    void setFacebook(std::shared_ptr<FacebookAPI> facebook);
    void setTwitter(std::shared_ptr<TwitterAPI> twitter);
    void setGamecenter(std::shared_ptr<GameCenterAPI> gamecenter);
    void setPrivacy(std::shared_ptr<PrivacyAPI> privacy);
    void setRating(std::shared_ptr<RatingAPI> rating);

    /// Disposes every service. The slots keep them.
    void dispose();

private:
    std::weak_ptr<const Lang> lang_;
    std::function<void(const std::weak_ptr<const Lang>&)> langListener_;
    std::shared_ptr<DeviceAPI> device_;
    std::shared_ptr<NetworkAPI> network_;
    std::shared_ptr<PaymentAPI> payment_;
    std::shared_ptr<PushAPI> push_;
    std::shared_ptr<ConfigAPI> config_;
    std::shared_ptr<AnalyticsAPI> analytics_;
    std::shared_ptr<AdsAPI> ads_;
    std::shared_ptr<BannersAPI> banners_;
    std::shared_ptr<OfferWallAPI> offerwall_;
    std::shared_ptr<VideosAPI> videos_;
    std::shared_ptr<FacebookAPI> facebook_;
    std::shared_ptr<TwitterAPI> twitter_;
    std::shared_ptr<GameCenterAPI> gamecenter_;
    std::shared_ptr<PrivacyAPI> privacy_;
    std::shared_ptr<RatingAPI> rating_;
};

} // namespace fc::multiplatform
