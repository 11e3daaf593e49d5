#pragma once

#include "foundation/loading/RemoteFolder.h"

namespace fc::inline foundation {

/// A folder of the bundle, which leaves the files that it lacks to its fallback.
class LocalFolder : public RemoteFolder {
public:
    using RemoteFolder::RemoteFolder;
    Promise<Asset> load(const std::string& uri, const std::string& extension = {}) override;
};

} // namespace fc::inline foundation
