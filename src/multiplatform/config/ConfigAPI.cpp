/*
 * Keeps a flat table of file paths and versions, and uses it to build versioned addresses and to
 * load the listed files into one value. setVersions() has to run first: without it formatUri()
 * returns addresses unchanged and loadAll() has no files to load. All downloads share one
 * RemoteFolder, which dispose() shuts down.
 */
#include "multiplatform/config/ConfigAPI.h"

#include "foundation/loading/RemoteFolder.h"
#include "foundation/log/Log.h"
#include "foundation/promise/Combinators.h"
#include "platform/runtime/Numbers.h"

#include <fmt/format.h>

namespace fc::multiplatform {

namespace {

Log& logger = Log::named("multiplatform.ConfigAPI");

// Joins nested keys with slashes: {"maps": {"a.json": 7}} becomes "maps/a.json" with 7. A path
// that starts with a slash or contains ".." anywhere is left out, so loadAll() never asks for it.
void flatten(const Value& tree, const std::string& prefix, Record& versions)
{
    for (const auto& [key, value] : tree.record()) {
        const std::string path = prefix + key;
        if (value.isRecord())
            flatten(value, path + "/", versions);
        else if (path.starts_with('/') || path.find("..") != path.npos)
            logger.warn("setVersions: skipping unsafe path", path);
        else
            versions.set(path, toUint32(value.toNumber()));
    }
}

} // namespace

ConfigAPI::ConfigAPI(std::string folder, std::string url, std::string versionsFile)
    : folder_(std::move(folder)),
      url_(std::move(url)),
      versionsFile_(std::move(versionsFile)),
      files_(std::make_unique<RemoteFolder>())
{}

ConfigAPI::~ConfigAPI() = default;

void ConfigAPI::dispose()
{
    files_->dispose();
    ExternalBaseAPI::dispose();
}

Promise<Value> ConfigAPI::load()
{
    logger.warn("load: not using any config");
    return resolvedWith<Value>(Record{{"config", Record()}});
}

void ConfigAPI::setVersions(const Value& tree)
{
    // A new tree replaces the old table; without this, files dropped from the tree would still be
    // loaded.
    versions_.clear();
    flatten(tree, "", versions_);
}

std::string ConfigAPI::formatUriWithVersion(const std::string& uri, unsigned version)
{
    // The version goes before the last dot: "maps/a.json" with 7 gives "maps/a_7.json". Without a
    // dot the address stays as it is.
    const std::size_t dot = uri.rfind('.');
    return dot == uri.npos ? uri : fmt::format("{}_{}{}", uri.substr(0, dot), version, uri.substr(dot));
}

std::string ConfigAPI::formatUri(const std::string& uri) const
{
    const unsigned version = toUint32(versions_[uri].toNumber());
    // Version 0 stands for no version, whether listed as 0 or not listed.
    if (version == 0)
        return uri;
    std::string versioned = formatUriWithVersion(uri, version);
    logger.debug("formatUri:", uri, versioned);
    return versioned;
}

Promise<Value> ConfigAPI::fetch(const std::string& address, double timeout)
{
    // The timeout belongs to the shared folder, so it is set anew before each load.
    files_->timeout = timeout;
    return files_->load(address).then(this, [](const Asset& asset) { return asset.value; });
}

Promise<Value> ConfigAPI::loadAll(const std::function<Promise<Value>(const std::string&)>& loadFile, Value versions)
{
    // The boot merges the files in the order in which the versions list them.
    std::vector<std::string> keys;
    std::vector<Promise<Value>> files;
    for (const auto& [path, version] : versions_) {
        // The key is the path without its extension, "maps/a" for "maps/a.json". Two files that
        // differ only in the extension share a key, and the later one wins.
        keys.push_back(path.substr(0, path.rfind('.')));
        files.push_back(loadFile(path));
    }
    return all(files).then(this, [keys, versions = std::move(versions)](const std::vector<Value>& contents) {
        Value result;
        for (std::size_t i = 0; i < keys.size(); ++i)
            result.set(keys[i], contents[i]);
        // Set last, so it replaces the contents of a file whose key is "versions".
        result.set("versions", versions);
        return result;
    });
}

} // namespace fc::multiplatform
