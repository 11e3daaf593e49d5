/*
 * Keeps a copy of the phone's network state, read once at construction and again at each
 * reachability signal, then passes the signal on.
 */
#include "multiplatform/network/NetworkAPIMobile.h"

#include "foundation/log/Log.h"
#include "multiplatform/MobileServicesInitializer.h"

namespace fc::multiplatform {

namespace {
Log& logger = Log::named("multiplatform.NetworkAPIMobile");
}

NetworkAPIMobile::NetworkAPIMobile(extensions::MobileServices& mobileServices)
    : mobileServices_(MobileServicesInitializer::create(mobileServices))
{
    readState();
    mobileServices_.signalReachabilityChanged.add(this, [this](bool reachable) {
        // The copy is refreshed before the dispatch, so listeners that ask isConnected() or
        // isConnectedWifi() get the new state.
        readState();
        logger.debug("onNetworkChanged:", reachable, static_cast<int>(mobileServices_.networkType()));
        signalChanged.dispatch(reachable);
    });
}

void NetworkAPIMobile::readState()
{
    connected_ = mobileServices_.isNetworkReachable();
    // Without a reachable network wifi_ is false, whatever type is reported.
    wifi_ = connected_ && mobileServices_.networkType() == extensions::MobileServices::NetworkType::wifi;
}

} // namespace fc::multiplatform
