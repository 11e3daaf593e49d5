#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ads/AdvertisingAPI.h"

namespace fc::multiplatform {

class AdsService;

/// Interstitial ads: which provider serves, and whether this player may see an ad now.
class AdsAPI : public AdvertisingAPI {
public:
    AdsAPI();

    void addService(std::shared_ptr<AdsService> service);
    AdsService* getService(std::string_view name) const;
    /// Copies an entry of the configuration onto the provider that its `className` names.
    void extendService(const Value& entry);

    /// `json` is the configuration's `ads`. `accountAge` is in milliseconds, and 0 when unknown.
    void init(const Value& json, bool isPayer, const std::string& country, double accountAge,
              const std::string& deviceType, double build);
    void startup();

    bool isPreloaded();
    /// Resolves with whether an ad is ready; rejects with "notFound" when no provider can serve.
    Promise<bool> getAd(const std::string& placement = {});
    /// Resolves with whether the player clicked; rejects with "notReady" too soon after the last ad, or with none
    /// loaded.
    Promise<bool> showAd(const std::string& placement = {});

    void dispose() override;

private:
    void applyRule(const Value& rule);
    void applyEntry(const Value& entry);
    void shareEqually();
    bool mayServe(const AdsService& service) const;
    AdsService* currentService();
    void rotate();
    /// A handler that reports a provider's failure and turns it into false.
    std::function<bool()> failing(const std::string& kind, const std::string& placement);
    /// Milliseconds since the first launch or the registration, whichever came first.
    double age() const;
    double minimumInterval() const;

    std::vector<std::shared_ptr<AdsService>> services_;
    AdsService* current_ = nullptr;
    Value frequency_;
    double lastShowDate_ = 0;
    bool isPayer_ = false;
};

} // namespace fc::multiplatform
