#pragma once

#include "platform/extensions/Attribution.h"
#include "platform/extensions/standins/StandIn.h"

namespace fc::extensions {

/// Reports to the log and nowhere else. When it is scripted to fail, every call throws.
class AttributionStandIn final : public Attribution, StandIn {
public:
    explicit AttributionStandIn(const Surroundings& surroundings) : StandIn(*this, surroundings) {}

    Outcome outcome = Outcome::natural;

    void start(const std::string& applicationToken, Environment environment, bool verbose) override;
    void addSessionParameter(const std::string& name, const std::string& value) override;
    void trackEvent(const std::string& eventToken, const std::optional<Revenue>& revenue) override;

private:
    void record(const std::string& line) const;
};

} // namespace fc::extensions
