#pragma once

#include "platform/extensions/Extension.h"

#include <optional>

namespace fc::extensions {

/// Reports installs, conversions and revenue to the service that attributes them to campaigns.
class Attribution : public Extension {
public:
    enum class Environment { sandbox, production };

    struct Revenue {
        double amount = 0;
        std::string currency;
    };

    virtual void start(const std::string& applicationToken, Environment environment, bool verbose) = 0;
    /// The pair travels with every session reported from now on.
    virtual void addSessionParameter(const std::string& name, const std::string& value) = 0;
    virtual void trackEvent(const std::string& eventToken, const std::optional<Revenue>& revenue) = 0;
};

} // namespace fc::extensions
