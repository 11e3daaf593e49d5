/*
 * Declares the two providers that ask the device's extension for an identifier; each supplies only
 * the fetch, while caching, time-out and fallback stay in the base.
 */
#pragma once

#include "multiplatform/device/id/DeviceIDProvider.h"

namespace fc::extensions {
class DeviceIdentifiers;
}

namespace fc::multiplatform {

class DeviceIdProviderAdvertisingId : public DeviceIDProvider {
public:
    // Takes ownership of the fallback, which may have been started already.
    explicit DeviceIdProviderAdvertisingId(extensions::DeviceIdentifiers& identifiers,
                                           std::unique_ptr<DeviceIDProvider> fallback = nullptr)
        : DeviceIDProvider(std::move(fallback)), identifiers_(identifiers)
    {}

protected:
    Promise<std::string> getId() override;

private:
    extensions::DeviceIdentifiers& identifiers_;
};

class DeviceIdProviderHardId : public DeviceIDProvider {
public:
    // Passes no fallback, so a chain ends here.
    explicit DeviceIdProviderHardId(extensions::DeviceIdentifiers& identifiers) : identifiers_(identifiers) {}

protected:
    Promise<std::string> getId() override;

private:
    extensions::DeviceIdentifiers& identifiers_;
};

} // namespace fc::multiplatform
