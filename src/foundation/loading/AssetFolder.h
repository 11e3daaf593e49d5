#pragma once

#include "foundation/loading/AssetFormat.h"
#include "foundation/promise/Promise.h"
#include "platform/runtime/Callback.h"

namespace fc::inline foundation {

/// A source of files by relative name. Folders are chained: one that cannot answer asks its fallback.
class AssetFolder : public Lifetime {
public:
    struct Options {
        /// Put before every name: a web address, or a folder of the bundle or the storage (see Url.h).
        std::string url;
        /// Put after every name.
        std::string suffix;
        int maxConnections = 5;
        /// Milliseconds for each file; 0 is without limit.
        double timeout = 0;
        /// Whether a failed download is tried once more.
        bool retry = true;
        /// Give the versioned name of a file, and the address to use in place of a full one.
        Callback<std::string(const std::string& uri)> formatUri;
        Callback<std::string(const std::string& url)> formatUrl;
        /// Added to the default ones.
        AssetFormats formats;
        /// For a VersionedFolder: the bundle's versions file, and the server's version of a file.
        std::string localVersionUrl;
        Callback<unsigned(const std::string& uri)> getVersion;
    };

    explicit AssetFolder(Options options, std::shared_ptr<AssetFolder> fallback = {});
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;
    virtual ~AssetFolder() = default;

    virtual bool isLoading(const std::string& uri) const = 0;
    /// `extension` picks the format in place of the name's own.
    virtual Promise<Asset> load(const std::string& uri, const std::string& extension = {}) = 0;
    /// Rejects the load with "cancelled". It does not reach the fallback.
    virtual void cancel(const std::string& uri) = 0;
    Promise<std::map<std::string, Asset>> loadAll(const std::vector<std::string>& uris);

    virtual void setVersions(const Value&) {}
    /// Stops the loads, which stay pending.
    virtual void dispose() { dropCallbacks(); }

    static std::string getExtension(std::string_view uri);
    /// Turns the nested records of a versions file into paths: "config/data.amf" and its version.
    static std::map<std::string, unsigned> flattenVersions(const Value& versions);

    const Options options;
    std::string url;
    std::shared_ptr<AssetFolder> fallback;
};

} // namespace fc::inline foundation
