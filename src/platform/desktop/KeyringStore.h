#pragma once

#include "platform/runtime/SealedFileStore.h"

namespace fc::desktop {

/// The protected store of a desktop: its keyring, and the sealed files whenever no keyring answers. A call blocks while
/// the keyring asks the player to unlock it.
class KeyringStore final : public SealedFileStore {
public:
    using SealedFileStore::SealedFileStore;

    /// The keyring comes first, so what a launch without it had to make up never replaces the player's real login.
    std::optional<std::string> get(const std::string& name) override;
    void set(const std::string& name, const std::string& secret) override;
    void remove(const std::string& name) override;

private:
    /// Calls a function of libsecret with the entry's attributes, and gives whether the keyring answered.
    template <class Call>
    bool ask(const std::string& name, Call call);

    /// A keyring that has failed or was refused is not asked again.
    bool answers_ = true;
};

} // namespace fc::desktop
