#pragma once

#include "platform/extensions/standins/AdMediationStandIn.h"
#include "platform/extensions/standins/ApplicationStandIn.h"
#include "platform/extensions/standins/AttributionStandIn.h"
#include "platform/extensions/standins/BillingStandIn.h"
#include "platform/extensions/standins/DeviceIdentifiersStandIn.h"
#include "platform/extensions/standins/GamesServiceStandIn.h"
#include "platform/extensions/standins/MobileServicesStandIn.h"
#include "platform/extensions/standins/PushNotificationsStandIn.h"
#include "platform/extensions/standins/RatingPromptStandIn.h"
#include "platform/extensions/standins/SocialNetworkStandIn.h"

namespace fc::extensions {

/// One stand-in for each of the device's extensions.
struct StandIns {
    StandIns(const Surroundings& surroundings, std::vector<std::string> achievementIds)
        : mobileServices(surroundings),
          identifiers(surroundings),
          attribution(surroundings),
          billing(surroundings),
          mediation(surroundings),
          social(surroundings),
          games(surroundings, std::move(achievementIds)),
          push(surroundings),
          rating(surroundings)
    {}

    // Members are built in the order of these declarations, whatever order the constructor lists
    // them in, and destroyed in reverse, so a new one belongs at the same place in both lists.
    ApplicationStandIn application;
    MobileServicesStandIn mobileServices;
    DeviceIdentifiersStandIn identifiers;
    AttributionStandIn attribution;
    BillingStandIn billing;
    AdMediationStandIn mediation;
    SocialNetworkStandIn social;
    GamesServiceStandIn games;
    PushNotificationsStandIn push;
    RatingPromptStandIn rating;
};

} // namespace fc::extensions
