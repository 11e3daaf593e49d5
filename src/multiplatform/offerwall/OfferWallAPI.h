#pragma once

#include "multiplatform/ExternalBaseAPI.h"
#include "platform/runtime/Signal.h"

namespace fc::multiplatform {

class OfferWallService;

/// Holds the offer-wall providers in the order that the configuration gives, and opens the first.
class OfferWallAPI : public ExternalBaseAPI {
public:
    /// The player's balance has changed through one of the walls.
    Signal<> signalUpdateRequired;
    /// The names of the providers, best first.
    std::vector<std::string> providers;

    void addService(std::shared_ptr<OfferWallService> service);
    OfferWallService* getService(std::string_view name) const;
    /// The providers that are both named and registered, best first.
    std::vector<OfferWallService*> services() const;
    bool isAvailable() const { return !services().empty(); }
    /// Opens the given provider's wall, or else the best one.
    void open(const std::string& serverId, const std::string& memberId, OfferWallService* service = nullptr);

private:
    std::vector<std::shared_ptr<OfferWallService>> registered_;
};

} // namespace fc::multiplatform
