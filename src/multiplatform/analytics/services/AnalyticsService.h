#pragma once

#include "multiplatform/ExternalBaseService.h"
#include "platform/runtime/Value.h"

namespace fc::multiplatform {

/// One destination of analytics. It turns every kind of report into a plain event, which a provider delivers.
class AnalyticsService : public ExternalBaseService {
public:
    using ExternalBaseService::ExternalBaseService;

    virtual void addParameter(const std::string& name, const Value& value) { parameters_.set(name, value); }
    const Record& parameters() const { return parameters_; }

    virtual void trackEvent(const std::string& /*category*/, const std::string& /*name*/, const Value& /*data*/) {}
    virtual void trackRevenue(const std::string& type, double cents, const Value& data);
    virtual void stop() {}

    void trackLaunch() { trackEvent("launch", "launch", {}); }
    void trackInstall() { trackEvent("install", "install", {}); }
    void trackLogin() { trackEvent("login", "login", {}); }
    void trackRegistration() { trackEvent("conversion", "Registration", {}); }
    /// A new active user: the second login.
    void trackNAU() { trackEvent("conversion", "NAU", {}); }
    /// A new active paying user: the first purchase.
    void trackNAPU() { trackEvent("conversion", "NAPU", {}); }
    void trackPage(const std::string& page) { trackEvent("page", page, {}); }
    void trackClick(const std::string& type) { trackEvent("click", type, {}); }
    void trackTime(const std::string& type, double time) { trackEvent("time", type, Record{{"time", time}}); }
    void trackError(const std::string& type, bool fatal, const Value& data = {})
    {
        trackEvent(fatal ? "error_fatal" : "error", type, data);
    }

private:
    Record parameters_;
};

} // namespace fc::multiplatform
