#pragma once

#include "foundation/promise/Promise.h"

namespace fc::multiplatform {

/// One link of the chain that finds the device's identifier. This base has none to give and answers the empty text.
class DeviceIDProvider : public Lifetime {
public:
    explicit DeviceIDProvider(std::unique_ptr<DeviceIDProvider> fallback = nullptr) : fallback_(std::move(fallback)) {}
    virtual ~DeviceIDProvider() = default;

    /// Makes a provider whose fetch is already under way, so that a fallback runs alongside the one that it backs.
    template <class Provider, class... Args>
    static std::unique_ptr<DeviceIDProvider> start(Args&&... args)
    {
        auto provider = std::make_unique<Provider>(std::forward<Args>(args)...);
        provider->id();
        return provider;
    }

    /// The same promise on every call.
    Promise<std::string> id();

    /// Milliseconds; 0 waits for ever.
    double timeout = 30000;

protected:
    virtual Promise<std::string> getId() { return {}; }
    virtual bool isValidId(const std::string&) const { return true; }

private:
    Promise<std::string> useFallback();

    std::optional<Promise<std::string>> promise_;
    std::unique_ptr<DeviceIDProvider> fallback_;
};

} // namespace fc::multiplatform
