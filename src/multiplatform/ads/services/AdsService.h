#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalBaseService.h"

namespace fc::multiplatform {

/// One provider of interstitials.
class AdsService : public ExternalBaseService {
public:
    using ExternalBaseService::ExternalBaseService;

    /// The weight in the rotation; 0 or less disables the provider.
    double rate = 0;
    /// The rotation's counter.
    double count = 0;
    bool showStartUp = false;
    /// May serve players who have paid.
    bool forPayer = false;

    /// Copies the fields that an entry of the configuration names.
    void configure(const Value& entry);
    bool isPreloaded() const { return preloaded_; }

    virtual void startup() {}
    /// Resolves with whether an ad is ready.
    virtual Promise<bool> getAd(const std::string& /*placement*/) { return rejectedWith(Err::ABSTRACT); }
    /// Resolves with whether the player clicked it.
    virtual Promise<bool> showAd(const std::string& /*placement*/) { return rejectedWith(Err::ABSTRACT); }

protected:
    /// A load that is still open shares the outcome of the new one.
    Promise<bool> searchStart();
    Promise<bool> searchComplete(bool available);
    Promise<bool> showStart();
    Promise<bool> showComplete(bool clicked);
    Promise<bool> showFailed(Err error = {});

private:
    Deferred<bool> search_;
    Deferred<bool> show_;
    bool preloaded_ = false;
};

} // namespace fc::multiplatform
