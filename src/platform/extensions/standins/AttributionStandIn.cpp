/*
 * Turns each report into one line of text and hands it to record(), which logs it or, when
 * scripted to fail, throws straight to the caller.
 */
#include "platform/extensions/standins/AttributionStandIn.h"

#include "platform/runtime/Numbers.h"

namespace fc::extensions {

void AttributionStandIn::start(const std::string& applicationToken, Environment, bool)
{
    record("start " + applicationToken);
}

void AttributionStandIn::addSessionParameter(const std::string& name, const std::string&)
{
    // One of the values is the device's identifier.
    record("parameter " + name);
}

void AttributionStandIn::trackEvent(const std::string& eventToken, const std::optional<Revenue>& revenue)
{
    // Without revenue, the token abc gives "event abc"; otherwise the amount and currency follow,
    // separated by spaces.
    record("event " + eventToken + (revenue ? " " + numberText(revenue->amount) + " " + revenue->currency : ""));
}

void AttributionStandIn::record(const std::string& line) const
{
    if (outcome == Outcome::fail)
        throw std::runtime_error("Attribution is not available.");
    presenter().log("attribution: " + line);
}

} // namespace fc::extensions
