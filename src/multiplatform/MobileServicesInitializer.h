#pragma once

#include "platform/extensions/MobileServices.h"

namespace fc::multiplatform {

namespace MobileServicesInitializer {

/// The extension, ready for use. Several services share it, and whichever needs it first brings it up.
inline extensions::MobileServices& create(extensions::MobileServices& extension)
{
    extension.create();
    return extension;
}

} // namespace MobileServicesInitializer

} // namespace fc::multiplatform
