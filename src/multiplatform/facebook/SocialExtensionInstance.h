#pragma once

#include "platform/extensions/SocialNetwork.h"

namespace fc::multiplatform {

namespace SocialExtensionInstance {

/// The extension, brought up by the first service of the process. Later ones share it, and its session.
inline extensions::SocialNetwork& instance(extensions::SocialNetwork& extension)
{
    extension.create();
    return extension;
}

} // namespace SocialExtensionInstance

} // namespace fc::multiplatform
