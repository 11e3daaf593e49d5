#pragma once

#include "foundation/loading/RemoteFolder.h"

namespace fc::inline foundation {

/// A folder of the bundle, which leaves a file to its fallback when the server lists a newer version.
class VersionedFolder : public RemoteFolder {
public:
    using RemoteFolder::RemoteFolder;

    Promise<Asset> load(const std::string& uri, const std::string& extension = {}) override;
    /// Reads the bundle's own versions file, and throws when that is missing.
    void setVersions(const Value& versions) override;

private:
    std::map<std::string, unsigned> localVersions_;
};

} // namespace fc::inline foundation
