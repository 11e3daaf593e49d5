/*
 * Keeps a mark in local storage while a provider is at work, and reports steps as events that
 * carry the placement in their name. A mark still present at construction sets crashed_, is
 * cleared at once and is reported after a delay. Deactivation and dispose() clear the mark too, so
 * a game closed in the background does not count as a crash.
 */
#include "multiplatform/ads/AdvertisingAPI.h"

#include "foundation/utils/LocalData.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Loop.h"

namespace fc::multiplatform {

namespace {
/// By then the facade is wired and its analytics services are in place.
constexpr double crashReportDelay = 3000;
} // namespace

AdvertisingAPI::AdvertisingAPI(const std::string& storeName, std::string category)
    : journal_(std::make_unique<LocalData>(storeName)), category_(std::move(category))
{
    const Value busy = journal_->data["busy"];
    crashed_ = busy.truthy();
    if (!crashed_)
        return;
    endBusy();
    // A show cut off at placement "menu" is reported as "show_crash_menu". The handler holds its
    // own copy, as the stored mark is gone by then.
    Loop::current().after(this, crashReportDelay,
                          [this, busy] { report(busy["type"].text() + "_crash", busy["placement"].text()); });
}

AdvertisingAPI::~AdvertisingAPI() = default;

void AdvertisingAPI::setExternal(ExternalAPI* external)
{
    ExternalBaseAPI::setExternal(external);
    deactivation_.cancel();
    if (external && external->device())
        deactivation_ = external->device()->signalDeactivated.add(this, [this] { endBusy(); });
}

void AdvertisingAPI::dispose()
{
    // A reboot in the middle of an ad is no crash.
    endBusy();
    ExternalBaseAPI::dispose();
}

void AdvertisingAPI::beginBusy(const std::string& step, const std::string& placement, const std::string& provider)
{
    report(step, placement);
    Record busy{{"type", step}, {"placement", placement}};
    if (!provider.empty())
        busy.set("name", provider);
    // There is a single mark, so a new step replaces an older one.
    journal_->data.set("busy", busy);
    journal_->save(false);
}

void AdvertisingAPI::endBusy()
{
    if (journal_->data.erase("busy"))
        journal_->save(false);
}

void AdvertisingAPI::report(const std::string& kind, const std::string& placement, const Value& data)
{
    event(category_, placement.empty() ? kind : kind + "_" + placement, data);
}

} // namespace fc::multiplatform
