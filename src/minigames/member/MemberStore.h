#pragma once

#include "foundation/promise/Promise.h"

namespace fc::inline foundation {
class LocalData;
}
namespace fc::multiplatform {
class DeviceAPI;
}

namespace fc::minigames {

class Member;

/// The member's copy on this device: the record in a local store, and the login code apart in the protected store.
class MemberStore : public Lifetime {
public:
    /// Each `sharedVersion` has a copy of its own.
    MemberStore(multiplatform::DeviceAPI& device, Value sharedVersion);

    /// The stored record together with its login code. It has no keys when nothing is stored.
    Promise<Value> load();
    /// Writes only what has changed.
    Promise<> save(const Member& member);
    void clear();

private:
    Value read();
    void keepCode(const std::string& code);

    Value sharedVersion_;
    std::string name_;
    std::shared_ptr<LocalData> store_;
    std::string keptCode_;
};

} // namespace fc::minigames
