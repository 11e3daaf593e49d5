#pragma once

#include "multiplatform/ExternalBaseAPI.h"

#include <functional>

namespace fc::multiplatform {

class AnalyticsService;

/// Logs each report and hands it to every analytics service. It counts the launches, logins and purchases of this
/// device, whatever the account, to report the first ones.
class AnalyticsAPI : public ExternalBaseAPI {
public:
    AnalyticsAPI();
    ~AnalyticsAPI() override;

    void addService(std::shared_ptr<AnalyticsService> service);
    void addParameter(const std::string& name, const Value& value);

    void launch(double build);
    /// Does nothing without a server id and a member id.
    void login(const std::string& serverId, const std::string& memberId, const std::string& deviceId);
    void page(const std::string& page);
    void event(const std::string& category, const std::string& name, const Value& data = {});
    void click(const std::string& type);
    void revenue(const std::string& type, double cents, const Value& data = {}, bool isPurchase = true);
    void time(const std::string& type, double time);
    void error(const std::string& type, bool fatal);
    void stop();
    void dispose() override;

private:
    void tellAll(const std::function<void(AnalyticsService&)>& report);
    /// Raises a stored counter and gives its new value.
    int count(std::string_view counter);

    std::unique_ptr<LocalData> store_;
    std::vector<std::shared_ptr<AnalyticsService>> services_;
};

} // namespace fc::multiplatform
