#pragma once

#include "platform/runtime/Files.h"
#include "platform/runtime/ProtectedStore.h"

namespace fc::inline runtime {

/// The protected store of a machine without a keyring: one file per entry in the storage folder, sealed with
/// AES-256-GCM under a random key that lies beside them.
///
/// File permissions are what keeps other users out. The seal adds that a search of the disk, or a single file sent
/// with a bug report, shows nothing. It is no defence against a program that runs as the player.
class SealedFileStore : public ProtectedStore {
public:
    using ProtectedStore::ProtectedStore;

    std::optional<std::string> get(const std::string& name) override;
    void set(const std::string& name, const std::string& secret) override;
    void remove(const std::string& name) override;

private:
    std::string labelOf(const std::string& name) const;
    Files::Path fileOf(const std::string& name) const;
};

} // namespace fc::inline runtime
