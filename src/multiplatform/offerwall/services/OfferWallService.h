#pragma once

#include "multiplatform/ExternalBaseService.h"
#include "platform/runtime/Signal.h"

namespace fc::multiplatform {

/// One provider's page of offers, through which the player earns premium currency.
class OfferWallService : public ExternalBaseService {
public:
    explicit OfferWallService(const std::string& name, const std::string& title = {})
        : ExternalBaseService(name), title(title.empty() ? name : title)
    {}

    std::string title;
    /// The player's balance has changed on the server.
    Signal<> signalUpdateRequired;

    /// Whether the wall opened.
    virtual bool open(const std::string& /*userId*/) { return false; }
};

} // namespace fc::multiplatform
