/*
 * Hands reports to the analytics services in the order in which these were added. Counters in
 * local storage turn the first launch, the first two logins and the first purchase into additional
 * reports. Parameters reach the services present at that moment and are not repeated later, so
 * services have to be added before launch() and login().
 */
#include "multiplatform/analytics/AnalyticsAPI.h"

#include "foundation/log/Log.h"
#include "foundation/log/Secrets.h"
#include "foundation/utils/LocalData.h"
#include "multiplatform/analytics/services/AnalyticsService.h"

namespace fc::multiplatform {

namespace {
Log& logger = Log::named("multiplatform.AnalyticsAPI");
}

AnalyticsAPI::AnalyticsAPI() : store_(std::make_unique<LocalData>("AnalyticsAPI")) {}

AnalyticsAPI::~AnalyticsAPI() = default;

void AnalyticsAPI::addService(std::shared_ptr<AnalyticsService> service)
{
    // Has to happen before the move, which leaves the pointer empty.
    service->parentAPI = this;
    services_.push_back(std::move(service));
}

void AnalyticsAPI::addParameter(const std::string& name, const Value& value)
{
    // Only the log line gets the masked value; the services receive the real one.
    logger.info("addParameter:", name, Secrets::masked(Record{{name, value}})[name]);
    tellAll([&](AnalyticsService& service) { service.addParameter(name, value); });
}

void AnalyticsAPI::launch(double build)
{
    // Set first, so that the launch report can already carry the build.
    addParameter("build", build);
    tellAll(&AnalyticsService::trackLaunch);
    const int visits = count("visits");
    logger.info("launch:", visits);
    if (visits == 1) {
        logger.info("launch: install");
        tellAll(&AnalyticsService::trackInstall);
    }
}

void AnalyticsAPI::login(const std::string& serverId, const std::string& memberId, const std::string& deviceId)
{
    // Leaves before the counter is raised, so an incomplete login does not use up the registration
    // report.
    if (serverId.empty() || memberId.empty())
        return;
    addParameter("serverId", serverId);
    addParameter("memberId", memberId);
    if (!deviceId.empty())
        addParameter("deviceId", deviceId);
    tellAll(&AnalyticsService::trackLogin);

    const int logins = count("logins");
    logger.info("login:", logins);
    if (logins == 1) {
        logger.info("login: registration");
        tellAll(&AnalyticsService::trackRegistration);
    } else if (logins == 2) {
        logger.info("login: NAU");
        tellAll(&AnalyticsService::trackNAU);
    }
}

void AnalyticsAPI::page(const std::string& page)
{
    logger.info("page:", page);
    tellAll([&](AnalyticsService& service) { service.trackPage(page); });
}

void AnalyticsAPI::event(const std::string& category, const std::string& name, const Value& data)
{
    logger.info("event:", category, name, data);
    tellAll([&](AnalyticsService& service) { service.trackEvent(category, name, data); });
}

void AnalyticsAPI::click(const std::string& type)
{
    logger.info("click:", type);
    tellAll([&](AnalyticsService& service) { service.trackClick(type); });
}

void AnalyticsAPI::revenue(const std::string& type, double cents, const Value& data, bool isPurchase)
{
    logger.info("revenue:", type, cents, data, isPurchase);
    tellAll([&](AnalyticsService& service) { service.trackRevenue(type, cents, data); });
    // The order of the test matters: revenue that is no purchase never reaches count(), so it
    // cannot take the place of the first purchase.
    if (isPurchase && count("purchases") == 1) {
        logger.info("revenue: NAPU");
        tellAll(&AnalyticsService::trackNAPU);
    }
}

void AnalyticsAPI::time(const std::string& type, double time)
{
    logger.info("time:", type, time);
    tellAll([&](AnalyticsService& service) { service.trackTime(type, time); });
}

void AnalyticsAPI::error(const std::string& type, bool fatal)
{
    logger.info("error:", type, fatal);
    tellAll([&](AnalyticsService& service) { service.trackError(type, fatal); });
}

void AnalyticsAPI::stop()
{
    tellAll(&AnalyticsService::stop);
}

void AnalyticsAPI::dispose()
{
    // Services are told to stop while they are still intact, and disposed of afterwards.
    stop();
    tellAll(&AnalyticsService::disposeGuarded);
    ExternalBaseAPI::dispose();
}

// Nothing is caught here, so a service has to contain its own failures, as
// AnalyticsServiceAttribution does with attempt(); otherwise the services after it would miss the
// report.
void AnalyticsAPI::tellAll(const std::function<void(AnalyticsService&)>& report)
{
    for (const auto& service : services_)
        report(*service);
}

// The new value is saved before the caller acts on it. A first launch goes from 0 to 1, and
// launch() reports an install for exactly 1.
int AnalyticsAPI::count(std::string_view counter)
{
    const int raised = store_->data[counter].toInt() + 1;
    store_->data.set(counter, raised);
    store_->save();
    return raised;
}

} // namespace fc::multiplatform
