#pragma once

#include "platform/extensions/DeviceIdentifiers.h"
#include "platform/extensions/standins/StandIn.h"

namespace fc::extensions {

/// Both identifiers are one random value. A question that is scripted to fail throws.
class DeviceIdentifiersStandIn final : public DeviceIdentifiers, StandIn {
public:
    explicit DeviceIdentifiersStandIn(const Surroundings& surroundings) : StandIn(*this, surroundings) {}

    Outcome advertisingIdOutcome = Outcome::natural;
    Outcome hardwareIdOutcome = Outcome::natural;

    void getAdvertisingId(Answer given) override { giveId(advertisingIdOutcome, given); }
    void getHardwareId(Answer given) override { giveId(hardwareIdOutcome, given); }

private:
    void giveId(Outcome outcome, const Answer& given)
    {
        if (outcome == Outcome::fail)
            throw std::runtime_error("The identifier is not available.");
        if (id_.empty())
            id_ = lastingSecret("deviceId");
        answer(outcome, {.succeed = [this, given] { given(id_); }});
    }

    std::string id_;
};

} // namespace fc::extensions
