#pragma once

#include "platform/runtime/Lifetime.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fc::multiplatform {

class ExternalBaseAPI;

/// The base of every provider inside an aggregating service: analytics, ads, videos and the offer wall.
class ExternalBaseService : public Lifetime {
public:
    explicit ExternalBaseService(std::string name) : name_(std::move(name)) {}
    virtual ~ExternalBaseService() = default;

    /// What the configuration calls the provider: its class name without the family prefix.
    const std::string& name() const { return name_; }

    virtual void dispose() { dropCallbacks(); }
    /// Logs a failure, so that the providers after this one are still disposed.
    void disposeGuarded();

    ExternalBaseAPI* parentAPI = nullptr;

private:
    std::string name_;
};

template <class Service>
Service* findService(const std::vector<std::shared_ptr<Service>>& services, std::string_view name)
{
    for (const auto& service : services)
        if (service->name() == name)
            return service.get();
    return nullptr;
}

} // namespace fc::multiplatform
