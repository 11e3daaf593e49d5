#pragma once

#include "multiplatform/ProductSettings.h"
#include "multiplatform/analytics/services/AnalyticsService.h"

namespace fc::extensions {
class Attribution;
}

namespace fc::multiplatform {

/// Forwards the few events that have a token, and revenue in euros, to the attribution service.
class AnalyticsServiceAttribution : public AnalyticsService {
public:
    /// `eventTokens` is keyed by an event's category, "_" and its name.
    AnalyticsServiceAttribution(extensions::Attribution& attribution, const std::string& applicationToken,
                                IdMap eventTokens = {});

    void addParameter(const std::string& name, const Value& value) override;
    void trackEvent(const std::string& category, const std::string& name, const Value& data) override;
    void trackRevenue(const std::string& type, double cents, const Value& data) override;

private:
    extensions::Attribution& attribution_;
    IdMap eventTokens_;
};

} // namespace fc::multiplatform
