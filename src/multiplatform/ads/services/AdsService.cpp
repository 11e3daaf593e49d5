/*
 * Holds the promises that connect a provider's callbacks with the callers of getAd() and showAd().
 * A start method has to run before the method that settles it: if searchComplete() came first,
 * searchStart() would open a new search and clear the flag.
 */
#include "multiplatform/ads/services/AdsService.h"

#include "foundation/meta/JsonTable.h"

namespace fc::multiplatform {

void AdsService::configure(const Value& entry)
{
    static const JsonTable<AdsService> table({{"rate", &AdsService::rate},
                                              {"count", &AdsService::count},
                                              {"showStartUp", &AdsService::showStartUp},
                                              {"forPayer", &AdsService::forPayer}});
    table.read(*this, entry);
}

Promise<bool> AdsService::searchStart()
{
    preloaded_ = false;
    if (search_.promise().completed())
        search_ = {};
    return search_.promise();
}

Promise<bool> AdsService::searchComplete(bool available)
{
    preloaded_ = available;
    search_.resolve(available);
    return search_.promise();
}

Promise<bool> AdsService::showStart()
{
    // A loaded ad is good for one show; even after a failed one, a new search has to set the flag
    // again.
    preloaded_ = false;
    show_ = {};
    return show_.promise();
}

Promise<bool> AdsService::showComplete(bool clicked)
{
    show_.resolve(clicked);
    return show_.promise();
}

Promise<bool> AdsService::showFailed(Err error)
{
    show_.reject(std::move(error));
    return show_.promise();
}

} // namespace fc::multiplatform
