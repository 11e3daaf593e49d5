/*
 * Picks which interstitial provider serves next and limits how soon a player sees another ad.
 * Providers are added first; init() then turns one rule of the configuration into rates and flags
 * on them, which startup(), getAd() and showAd() depend on. The provider whose turn it is stays in
 * current_ while it loads, and showAd() passes the turn on. Loads and shows run between
 * beginBusy() and endBusy(), so that a crash inside one is noticed at the next launch and delays
 * the first ad.
 */
#include "multiplatform/ads/AdsAPI.h"

#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ExternalCalls.h"
#include "multiplatform/ads/services/AdsService.h"
#include "platform/runtime/Loop.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace fc::multiplatform {

namespace {

Log& logger = Log::named("multiplatform.AdsAPI");

// The constructor adds this to the present time, so lastShowDate_ lies in the future after a
// crash. With a minimum interval of 2 minutes, the first ad then has to wait 7 minutes.
constexpr double pauseAfterCrash = 5 * TimeUtils::MINUTE;

bool lists(const Value& list, const std::string& text)
{
    return std::ranges::count(list.list(), Value(text)) > 0;
}

// A condition that is not set does not restrict, and both build limits are inclusive: build 120
// passes a buildMax of 120, build 121 does not.
bool passes(const Value& rule, const std::string& deviceType, double build)
{
    return (!rule["devices"].truthy() || lists(rule["devices"], deviceType)) &&
           !lists(rule["devicesExcluded"], deviceType) &&
           (!rule["buildMin"].truthy() || build >= rule["buildMin"].toNumber()) &&
           (!rule["buildMax"].truthy() || build <= rule["buildMax"].toNumber());
}

/// The first rule for the player's country, else the last that names no country.
const Value* chooseRule(const Value& json, const std::string& country, const std::string& deviceType, double build)
{
    const Value& rules = json["rules"].truthy() ? json["rules"] : json;
    // Without a list, the configuration is itself the one rule, and passes() is not consulted.
    if (!rules.isList())
        return &json;

    // Given a rule for no country, one for DE and another for no country, DE gets the second and
    // FR the third. If nothing fits, null makes init() share equally.
    const Value* fallback = nullptr;
    for (const Value& rule : rules.list()) {
        if (!passes(rule, deviceType, build))
            continue;
        if (!rule["countries"].truthy())
            fallback = &rule;
        else if (lists(rule["countries"], country))
            return &rule;
    }
    return fallback;
}

} // namespace

AdsAPI::AdsAPI() : AdvertisingAPI("AdsAPI", "ads")
{
    if (!journal().data["firstDate"].truthy()) {
        journal().data.set("firstDate", TimeUtils::now());
        journal().save();
    }
    if (lastRunCrashed())
        lastShowDate_ = TimeUtils::now() + pauseAfterCrash;
}

void AdsAPI::addService(std::shared_ptr<AdsService> service)
{
    service->parentAPI = this;
    service->count = service->rate * Loop::current().random();
    services_.push_back(std::move(service));
}

AdsService* AdsAPI::getService(std::string_view name) const
{
    return findService(services_, name);
}

void AdsAPI::extendService(const Value& entry)
{
    if (AdsService* service = getService(entry["className"].text()))
        service->configure(entry);
    else
        logger.info("extendService: no such provider", entry["className"]);
}

void AdsAPI::init(const Value& json, bool isPayer, const std::string& country, double accountAge,
                  const std::string& deviceType, double build)
{
    isPayer_ = isPayer;
    // Moves firstDate back, never forward: an account of 30 days on a device first used 2 days ago
    // makes age() 30 days.
    if (accountAge > age()) {
        journal().data.set("firstDate", TimeUtils::now() - accountAge);
        journal().save();
    }

    if (!json.truthy())
        logger.warn("init: no configuration");
    else if (const Value* rule = chooseRule(json, country, deviceType, build))
        applyRule(*rule);
    else
        shareEqually();
}

void AdsAPI::applyRule(const Value& rule)
{
    frequency_ = rule["frequency"].truthy() ? rule["frequency"] : Value::List{Record{{"days", 0}, {"minTime", 0}}};
    // Taken by value, because the flag has to be set on the entry before configure() reads it.
    for (Value entry : rule["startup"].list()) {
        entry.set("showStartUp", true);
        applyEntry(entry);
    }
    if (!rule["interstitial"].truthy())
        shareEqually();
    for (const Value& entry : rule["interstitial"].list())
        applyEntry(entry);
}

void AdsAPI::applyEntry(const Value& entry)
{
    // The fallback inherits the share of a provider that is not installed: rates of 2 and 3 make
    // 5. The fallback's own entry has to come earlier in the list, since a rate read by
    // configure() replaces the sum.
    AdsService* fallback = getService(entry["fallback"].text());
    if (fallback && !getService(entry["className"].text()))
        fallback->rate += entry["rate"].numberOr(0);
    else
        extendService(entry);
}

void AdsAPI::shareEqually()
{
    for (const auto& service : services_) {
        service->rate = 1.0 / static_cast<double>(services_.size());
        service->forPayer = true;
    }
}

void AdsAPI::startup()
{
    for (const auto& service : services_)
        if (service->showStartUp && mayServe(*service))
            if (const auto failure = attempt([&] { service->startup(); }))
                logger.error("startup: failed", service->name(), *failure);
}

bool AdsAPI::isPreloaded()
{
    const AdsService* service = currentService();
    return service && service->isPreloaded();
}

Promise<bool> AdsAPI::getAd(const std::string& placement)
{
    AdsService* service = currentService();
    if (!service)
        return rejectedWith(Err::NOT_FOUND);
    if (service->isPreloaded())
        return resolvedWith(true);

    const auto loaded = [this, placement](bool available) {
        report(available ? "req_fill" : "req_nofill", placement);
        return available;
    };
    const auto load = [&] { return service->getAd(placement).then(this, loaded, failing("req_error", placement)); };
    // The mark is stored before the provider runs; set afterwards, it would miss a crash inside
    // the call.
    beginBusy("req", placement, service->name());
    return guarded(load).always(this, [this] { endBusy(); });
}

Promise<bool> AdsAPI::showAd(const std::string& placement)
{
    const double requested = TimeUtils::now();
    // Exactly at the limit is still too soon.
    if (requested <= lastShowDate_ + minimumInterval())
        return rejectedWith(Err::NOT_READY);
    AdsService* service = currentService();
    if (!service)
        return rejectedWith(Err::NOT_FOUND);
    // The turn passes even if no ad is ready, so a provider without one does not hold up the
    // others. The local pointer keeps the provider that had the turn.
    rotate();
    if (!service->isPreloaded())
        return rejectedWith(Err::NOT_READY);

    // The interval counts from the request, not from the end of the ad. A failed show leaves the
    // date alone and costs no waiting time.
    const auto shown = [this, placement, requested](bool clicked) {
        lastShowDate_ = requested;
        report(clicked ? "show_clicked" : "show_hidden", placement);
        return clicked;
    };
    const auto show = [&] { return service->showAd(placement).then(this, shown, failing("show_error", placement)); };
    beginBusy("show", placement, service->name());
    return guarded(show).always(this, [this] { endBusy(); });
}

std::function<bool()> AdsAPI::failing(const std::string& kind, const std::string& placement)
{
    return [this, kind, placement] {
        report(kind, placement);
        return false;
    };
}

void AdsAPI::dispose()
{
    for (const auto& service : services_)
        service->disposeGuarded();
    AdvertisingAPI::dispose();
}

bool AdsAPI::mayServe(const AdsService& service) const
{
    return !isPayer_ || service.forPayer;
}

AdsService* AdsAPI::currentService()
{
    if (!current_)
        rotate();
    return current_;
}

void AdsAPI::rotate()
{
    AdsService* winner = nullptr;
    for (const auto& service : services_) {
        // The negated test also skips a rate that is NaN.
        if (!(service->rate > 0) || !mayServe(*service))
            continue;
        service->count += service->rate;
        if (!winner || service->count > winner->count)
            winner = service.get();
    }
    // With nobody eligible, current_ keeps its former value, which is null before the first win.
    if (winner) {
        winner->count = winner->rate / 100;
        current_ = winner;
    }
}

double AdsAPI::age() const
{
    return TimeUtils::now() - journal().data["firstDate"].toNumber();
}

// Takes the shortest minTime among the steps already reached: with 10 minutes from day 0 and 5
// from day 7, day 3 gives 10 and day 8 gives 5. If no step is reached, the interval stays infinite
// and showAd() refuses.
double AdsAPI::minimumInterval() const
{
    if (frequency_.isAbsent())
        return 0;
    double interval = infinity;
    for (const Value& step : frequency_.list())
        if (step["days"].toNumber() <= age() / TimeUtils::DAY)
            interval = std::min(interval, step["minTime"].toNumber());
    return interval;
}

} // namespace fc::multiplatform
