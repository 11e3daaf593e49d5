/*
 * Decides for each file whether the bundle's copy is recent enough, by comparing the version that
 * setVersions() read from the bundle with the one the options give.
 */
#include "foundation/loading/VersionedFolder.h"

#include "foundation/log/Log.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"

namespace fc::inline foundation {

namespace {

Log& logger = Log::named("loading.VersionedFolder");

} // namespace

Promise<Asset> VersionedFolder::load(const std::string& uri, const std::string& extension)
{
    // A file the bundle does not list counts as version 0. With 3 here and 4 in the options, the
    // fallback loads it.
    const auto local = localVersions_.find("assets/" + uri);
    return loadOrFallBack((local == localVersions_.end() ? 0 : local->second) >= options.getVersion(uri), uri,
                          extension);
}

void VersionedFolder::setVersions(const Value&)
{
    // Cleared first, so that a failure below leaves an empty table and not a stale one.
    localVersions_.clear();
    if (options.localVersionUrl.empty())
        return logger.debug("setVersions: null");
    const Files::Path file = Files::bundle(options.localVersionUrl);
    if (!Files::exists(file))
        throw FileError(options.localVersionUrl + " is missing");
    const std::string text = Files::read(file);
    logger.debug("setVersions:", text);
    localVersions_ = flattenVersions(Json::parse(text));
}

} // namespace fc::inline foundation
