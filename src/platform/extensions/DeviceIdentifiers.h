#pragma once

#include "platform/extensions/Extension.h"

namespace fc::extensions {

/// The identifiers of the device. Either one logs the device's member in, so they are credentials.
class DeviceIdentifiers : public Extension {
public:
    using Answer = Callback<void(const std::string& id)>;

    virtual void getAdvertisingId(Answer answer) = 0;
    virtual void getHardwareId(Answer answer) = 0;
};

} // namespace fc::extensions
