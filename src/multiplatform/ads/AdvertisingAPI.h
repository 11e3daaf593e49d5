#pragma once

#include "multiplatform/ExternalBaseAPI.h"
#include "platform/runtime/Subscription.h"

namespace fc::multiplatform {

/// What interstitials and rewarded videos share: analytics by placement, and a crash journal. The journal's mark is on
/// disk while a provider loads or shows and the game is in front, so finding it at start means that the provider took
/// the last run down.
class AdvertisingAPI : public ExternalBaseAPI {
public:
    ~AdvertisingAPI() override;
    void setExternal(ExternalAPI* external) override;
    void dispose() override;

protected:
    AdvertisingAPI(const std::string& storeName, std::string category);

    bool lastRunCrashed() const { return crashed_; }
    LocalData& journal() const { return *journal_; }

    /// Reports the step ("req" or "show") and marks it in the journal until endBusy().
    void beginBusy(const std::string& step, const std::string& placement, const std::string& provider = {});
    void endBusy();
    void report(const std::string& kind, const std::string& placement, const Value& data = {});

private:
    std::unique_ptr<LocalData> journal_;
    std::string category_;
    Subscription deactivation_;
    bool crashed_ = false;
};

} // namespace fc::multiplatform
