/*
 * Runs interstitials through the mediation extension: load callbacks settle the search, and
 * notices settle the show. A show needs an ad from an earlier load, and it listens to notices
 * until the first one that decides the outcome.
 */
#include "multiplatform/ads/services/AdsServiceMediation.h"

#include "foundation/log/Log.h"

namespace fc::multiplatform {

using extensions::Failure;
using Notice = extensions::AdMediation::Notice;

namespace {
Log& logger = Log::named("multiplatform.AdsServiceMediation");
}

Promise<bool> AdsServiceMediation::getAd(const std::string&)
{
    if (isPreloaded())
        return resolvedWith(true);

    const auto failed = [this](const Failure& failure) {
        logger.info("getAd: failed", failure.id, failure.text);
        searchComplete(false);
    };
    // After a failed initialisation instance() throws here, before searchStart() can open a
    // search.
    mediation_.instance().loadInterstitial({{this, [this] { searchComplete(true); }}, {this, failed}});
    return searchStart();
}

Promise<bool> AdsServiceMediation::showAd(const std::string& placement)
{
    if (!isPreloaded())
        return rejectedWith(Err::NOT_READY);

    // Subscribed before the show starts, so that its first notice is not missed.
    notices_ =
        mediation_.instance().signalInterstitial.add(this, std::bind_front(&AdsServiceMediation::onNotice, this));
    mediation_.instance().showInterstitial(placement);
    return showStart();
}

void AdsServiceMediation::onNotice(Notice notice, const Failure& failure)
{
    // Whichever comes first decides: after a click the promise holds true, and the later close is
    // no longer heard.
    if (notice == Notice::clicked || notice == Notice::closed) {
        notices_.cancel();
        showComplete(notice == Notice::clicked);
    } else if (notice == Notice::showFailed) {
        logger.warn("showAd: failed", failure.id, failure.text);
        notices_.cancel();
        showFailed();
    } else {
        logger.info(notice == Notice::opened ? "showAd: opened" : "showAd: succeeded");
    }
}

} // namespace fc::multiplatform
