/*
 * Holds what folders share whatever their source: the link to the fallback, the loading of several
 * names at once, and the reading of extensions and version records.
 */
#include "foundation/loading/AssetFolder.h"

#include "foundation/promise/Combinators.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Utf8.h"

namespace fc::inline foundation {

AssetFolder::AssetFolder(Options given, std::shared_ptr<AssetFolder> fallback)
    : options(std::move(given)), url(options.url), fallback(std::move(fallback))
{}

Promise<std::map<std::string, Asset>> AssetFolder::loadAll(const std::vector<std::string>& uris)
{
    std::map<std::string, Promise<Asset>> loads;
    for (const auto& uri : uris)
        loads.emplace(uri, load(uri));
    return all(loads);
}

// "img/A.PNG?v=3" gives "png". A name without a dot gives the whole path in lower case, since npos
// + 1 is 0.
std::string AssetFolder::getExtension(std::string_view uri)
{
    const std::string_view path = uri.substr(0, uri.find('?'));
    return Utf8::toLower(path.substr(path.rfind('.') + 1));
}

std::map<std::string, unsigned> AssetFolder::flattenVersions(const Value& versions)
{
    std::map<std::string, unsigned> flat;
    for (const auto& [name, entry] : versions.record()) {
        if (!entry.isRecord())
            flat[name] = toUint32(entry.toNumber());
        // {"config": {"data.amf": 7}} recurses into "config" and gives "config/data.amf" with 7.
        for (const auto& [path, version] : flattenVersions(entry))
            flat[name + "/" + path] = version;
    }
    return flat;
}

} // namespace fc::inline foundation
