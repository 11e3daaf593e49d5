/*
 * Serves names that exist inside the bundle folder; one that is missing or leads out goes to the
 * fallback.
 */
#include "foundation/loading/LocalFolder.h"

#include "platform/runtime/Files.h"

namespace fc::inline foundation {

Promise<Asset> LocalFolder::load(const std::string& uri, const std::string& extension)
{
    const auto file = Files::inside(Files::bundleFolder(), url + uri);
    return loadOrFallBack(file && Files::exists(*file), uri, extension);
}

} // namespace fc::inline foundation
