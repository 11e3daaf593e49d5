#pragma once

#include "foundation/loading/RemoteFolder.h"

namespace fc::inline foundation {

/// A download cache. Its `url` option names a folder of the storage, where it keeps all that its fallback fetches.
class LocalSaveFolder : public RemoteFolder {
public:
    explicit LocalSaveFolder(Options options, std::shared_ptr<AssetFolder> fallback = {});

    /// A name that would lead out of the cache is rejected with "invalidData".
    Promise<Asset> load(const std::string& uri, const std::string& extension = {}) override;

private:
    std::string fullUrl(const std::string& uri) const override;
    Promise<Asset> loadAndSave(const std::string& uri, const std::string& extension);
};

} // namespace fc::inline foundation
