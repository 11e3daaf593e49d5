/*
 * Passes parameters, selected events and revenue on to the attribution extension. An event is sent
 * only if its category and name, joined by "_", have a token; the rest are dropped after a debug
 * line. Calls to the extension go through attempt(), so a failure ends in the log and does not
 * keep AnalyticsAPI from telling the next service.
 */
#include "multiplatform/analytics/services/AnalyticsServiceAttribution.h"

#include "foundation/log/Log.h"
#include "multiplatform/ExternalCalls.h"
#include "platform/extensions/Attribution.h"

namespace fc::multiplatform {

using extensions::Attribution;

namespace {
Log& logger = Log::named("multiplatform.AnalyticsServiceAttribution");
}

AnalyticsServiceAttribution::AnalyticsServiceAttribution(Attribution& attribution, const std::string& applicationToken,
                                                         IdMap eventTokens)
    : AnalyticsService("Attribution"), attribution_(attribution), eventTokens_(std::move(eventTokens))
{
    if (const auto failure =
            attempt([&] { attribution_.start(applicationToken, Attribution::Environment::production, true); }))
        logger.error("initialize failed", *failure);
}

void AnalyticsServiceAttribution::addParameter(const std::string& name, const Value& value)
{
    // Stored first, so parameters() is complete even if the extension fails.
    AnalyticsService::addParameter(name, value);
    if (const auto failure = attempt([&] { attribution_.addSessionParameter(name, value.toText()); }))
        logger.error("addParameter failed", Record{{name, value}}, *failure);
}

void AnalyticsServiceAttribution::trackEvent(const std::string& category, const std::string& name, const Value& data)
{
    logger.debug("trackEvent:", category, name);
    // A registration, for example, is looked up as "conversion_Registration".
    const auto token = eventTokens_.find(category + "_" + name);
    if (token == eventTokens_.end())
        return;
    if (const auto failure = attempt([&] { attribution_.trackEvent(token->second, std::nullopt); }))
        logger.error("trackEvent failed", category, name, data, *failure);
}

void AnalyticsServiceAttribution::trackRevenue(const std::string& type, double cents, const Value& data)
{
    logger.debug("trackRevenue:", type, cents);
    // The same key as the base class's route through trackEvent() would give, but handled here
    // because the amount has to go along. The data is used for the log alone.
    const auto token = eventTokens_.find("revenue_" + type);
    if (token == eventTokens_.end())
        return;
    if (const auto failure = attempt([&] {
            // The extension gets whole units, not cents: 499 becomes 4.99.
            attribution_.trackEvent(token->second, Attribution::Revenue{cents / 100, "EUR"});
        }))
        logger.error("trackRevenue failed", type, cents, data, *failure);
}

} // namespace fc::multiplatform
