/*
 * Turns revenue into a plain event whose data starts with the cents; an entry of the same name in
 * the caller's data replaces them.
 */
#include "multiplatform/analytics/services/AnalyticsService.h"

namespace fc::multiplatform {

void AnalyticsService::trackRevenue(const std::string& type, double cents, const Value& data)
{
    Record merged{{"cents", cents}};
    for (const auto& [key, value] : data.record())
        merged.set(key, value);
    trackEvent("revenue", type, merged);
}

} // namespace fc::multiplatform
