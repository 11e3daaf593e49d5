#pragma once

#include "platform/extensions/PushNotifications.h"
#include "platform/extensions/standins/StandIn.h"

namespace fc::extensions {

/// Gives a lasting token. No remote notification ever arrives, unless a test dispatches one.
class PushNotificationsStandIn final : public PushNotifications, StandIn {
public:
    explicit PushNotificationsStandIn(const Surroundings& surroundings) : StandIn(*this, surroundings) {}

    bool available = true;
    /// Cancelling answers with an empty token.
    Outcome enrolOutcome = Outcome::natural;

    bool areNotificationsAvailable() const override { return available; }
    void startManualMode(const std::string&) override {}

    void enrol(Reply<std::string> reply) override
    {
        answer(enrolOutcome, {.succeed = [reply] { reply.succeeded(lastingSecret("pushRegistration")); },
                              .fail = [reply] { reply.failed({"The registration was refused."}); },
                              .cancel = [reply] { reply.succeeded({}); }});
    }
};

} // namespace fc::extensions
