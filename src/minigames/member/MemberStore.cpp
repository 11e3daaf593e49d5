/*
 * Keeps the member's record in local data and the login code in the protected store, both under
 * one name. load() joins the two again, and save() splits them.
 */
#include "minigames/member/MemberStore.h"

#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "minigames/member/Member.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/ProtectedStore.h"

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameMember");

} // namespace

// The members are initialised in the order the class declares them, and each needs the one before:
// the version makes the name, and the name opens the store. A version without text gives
// "game_undefined".
MemberStore::MemberStore(multiplatform::DeviceAPI& device, Value sharedVersion)
    : sharedVersion_(std::move(sharedVersion)),
      name_("game_" + sharedVersion_.textOr("undefined")),
      store_(device.getLocalData(name_))
{}

Promise<Value> MemberStore::load()
{
    return store_->load().then(this, [this] { return read(); });
}

Value MemberStore::read()
{
    store_->data.set("sharedVersion", sharedVersion_);
    keptCode_ = ProtectedStore::installed().get(name_).value_or("");

    // Earlier builds kept the code in the record.
    if (const Value& code = store_->data["member"]["c"]; code.truthy()) {
        // Kept before it is erased: if this throws, the record still has the code.
        keepCode(code.toText());
        store_->data.slot("member").erase("c");
        store_->save();
    }
    // Logged after the erasure, so that the login code stays out of the log.
    logger.info("initShared: ok", store_->data);

    Value record = store_->data["member"].record();
    if (!keptCode_.empty())
        record.set("c", keptCode_);
    return record;
}

Promise<> MemberStore::save(const Member& member)
{
    try {
        keepCode(member.c);
    } catch (const std::runtime_error& error) {
        logger.error("localSave: could not keep the login code", error.what());
        return rejectedWith(Err::fromException(std::current_exception()));
    }

    Value record = member.toJSON();
    if (record == store_->data["member"])
        return resolved();
    store_->data.set("member", std::move(record));
    return store_->save();
}

void MemberStore::keepCode(const std::string& code)
{
    // An empty code does not wipe the kept one; only clear() does that.
    if (code.empty() || code == keptCode_)
        return;
    ProtectedStore::installed().set(name_, code);
    keptCode_ = code;
}

void MemberStore::clear()
{
    store_->clear();
    keptCode_.clear();
    ProtectedStore::installed().remove(name_);
}

} // namespace fc::minigames
