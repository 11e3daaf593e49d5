#pragma once

#include "foundation/utils/LocalData.h"

namespace fc::inline foundation {

/// A store with a mirror file, so that its data survive the loss of either copy. Both copies carry the number of their
/// save, and load(), which must come first, takes the newer.
class LocalDataDisk : public LocalData {
public:
    LocalDataDisk(std::string name, std::string appId);

    Promise<> load() override;
    /// An asynchronous save fulfils even when a copy could not be written; a synchronous one rejects when the mirror
    /// could not be.
    Promise<> save(bool async = true) override;
    void clear() override;

    const std::string appId;

private:
    std::string mirrorName() const { return appId + "." + name + ".json"; }
    /// The mirror, in the store's own folder.
    std::filesystem::path mirrorFile() const;
    Value readMirror() const;
};

} // namespace fc::inline foundation
