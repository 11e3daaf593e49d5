/*
 * Registers offer-wall services and picks the one to open. Ownership lies in registered_, while
 * the public list of names in `providers` sets the rank, and services() joins the two on each
 * call, so reordering the names takes effect at once.
 */
#include "multiplatform/offerwall/OfferWallAPI.h"

#include "foundation/log/Log.h"
#include "multiplatform/offerwall/services/OfferWallService.h"

namespace fc::multiplatform {

void OfferWallAPI::addService(std::shared_ptr<OfferWallService> service)
{
    service->parentAPI = this;
    service->signalUpdateRequired.add(this, [this] { signalUpdateRequired.dispatch(); });
    // The name goes to the end, so a service added later ranks lower. It must be read before the
    // pointer is moved away below.
    providers.push_back(service->name());
    registered_.push_back(std::move(service));
}

OfferWallService* OfferWallAPI::getService(std::string_view name) const
{
    return findService(registered_, name);
}

std::vector<OfferWallService*> OfferWallAPI::services() const
{
    std::vector<OfferWallService*> ordered;
    // With the names a, b, c and only c and a registered, the result is a, c.
    for (const std::string& name : providers)
        if (OfferWallService* service = getService(name))
            ordered.push_back(service);
    return ordered;
}

void OfferWallAPI::open(const std::string& serverId, const std::string& memberId, OfferWallService* service)
{
    // isAvailable() has checked that the list isn't empty, so front() is valid.
    if (!service && isAvailable())
        service = services().front();
    // The wall knows the player by both ids joined: server 12 and member 345 give "12-345".
    if (service)
        service->open(serverId + "-" + memberId);
    else
        Log::named("multiplatform.OfferWallAPI").warn("open: no provider");
}

} // namespace fc::multiplatform
