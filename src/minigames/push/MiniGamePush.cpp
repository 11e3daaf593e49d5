/*
 * Gets a push token once per run, tells the server about it, and schedules local notifications
 * whose ids and texts derive from their type. A send before the registration has ended is parked
 * in waiting_ and scheduled when enrol() fulfils; afterwards sends go straight to schedule(). The
 * player's switch is read from the member's data at each send, and switching it off cancels by
 * default what is scheduled or parked.
 */
#include "minigames/push/MiniGamePush.h"

#include "foundation/communication/HttpServer.h"
#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "minigames/MiniGame.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/server/MiniGameServer.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "multiplatform/push/PushAPI.h"
#include "platform/runtime/Crypto.h"

#include <algorithm>

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGamePush");

} // namespace

MiniGamePush::MiniGamePush(MiniGame& game) : MiniGameController(game)
{
    game.external.push()->signalPush.add(this, [] { logger.info("onReceivePushNotification"); });
}

bool MiniGamePush::enabled() const
{
    // The flag is stored in the negative, so a member whose data does not set it counts as
    // enabled, and so does a game that has no member yet.
    return !game.member->me || !game.member->me->data["pushDisabled"].truthy();
}

void MiniGamePush::setEnabled(bool enabled)
{
    game.member->getMemberData().set("pushDisabled", !enabled);
    game.save();
    if (enabled)
        onEnabled();
    else
        onDisabled();
}

Promise<> MiniGamePush::enrol()
{
    // Once the attempt has ended, the answer rests on the token alone: with a token this fulfils
    // even if telling the server failed.
    if (isRegistered())
        return hasToken_ ? resolved() : rejectedWith(Err::PUSH_REGISTRATION_NOTOKEN);
    // Callers that come while the attempt is under way share its promise, so the device is asked
    // for a token once.
    if (!registration_)
        registration_ = game.external.push()->enrol().then(this, [this](const std::string& token) {
            hasToken_ = !token.empty();
            return hasToken_ ? announce(token) : rejectedWith(Err::PUSH_REGISTRATION_NOTOKEN);
        });
    return *registration_;
}

Promise<> MiniGamePush::announce(const std::string& token)
{
    // The token is a credential, so only a digest of it is kept. Another account on this device must be told too.
    const std::string digest = Crypto::sha256Hex(game.member->me->memberId + ':' + token);
    const auto store = game.external.device()->getLocalData("push");
    return store->load().then(this, [this, store, token, digest]() -> Promise<> {
        if (store->data["acknowledged"].text() == digest)
            return resolved();
        // The digest is stored only after the request has succeeded. After a failure the old one
        // stays, and the next run tells the server again.
        return updateToken(token).then(this, [store, digest] {
            store->data.set("acknowledged", digest);
            store->save(false);
        });
    });
}

Promise<Value> MiniGamePush::updateToken(const std::string& token)
{
    if (!game.server || !game.server->http)
        return rejectedWith(Err::NETWORK_NOT_CONNECTED);
    return game.external.device()->getDeviceId().then(this, [this, token](const std::string& deviceId) {
        if (deviceId.empty()) {
            logger.warn("register: sending failed, no deviceId");
            throw Err(Err::PUSH_REGISTRATION_ERROR);
        }
        const Record fields{{"pushToken", token}, {"device", game.external.device()->type}, {"deviceId", deviceId}};
        // This goes to http directly, past MiniGameServer's queue, so it carries no qid and is not
        // retried there.
        return game.server->http->request("POST", "/pushToken", fields, MiniGameServer::HTTP_TIMEOUT);
    });
}

Promise<> MiniGamePush::send(const std::string& type, double milliseconds, const Value& data)
{
    if (!enabled()) {
        logger.info("send: disabled", type);
        return rejectedWith(Err::PUSH_REGISTRATION_DISABLED);
    }
    if (isRegistered()) {
        // A send whose registration failed leaves its entry behind; this newer one replaces it. A
        // failed registration does not keep local notifications from being scheduled here.
        waiting_.erase(type);
        schedule(type, milliseconds, data);
        return resolved();
    }
    waiting_[type] = [this, type, milliseconds, data] { schedule(type, milliseconds, data); };
    return enrol().then(this, [this, type] {
        // Taking the entry out makes it run once. If a type is sent twice before the registration
        // ends, the second call overwrites the first, the first callback schedules it, and the
        // second finds nothing. The delay counts from here, not from send().
        if (const auto waiting = waiting_.extract(type))
            waiting.mapped()();
    });
}

void MiniGamePush::schedule(const std::string& type, double milliseconds, const Value& data)
{
    if (const auto id = idOf(type))
        game.external.push()->sendLocalNotification(*id, getTitle(type, data), getMessage(type, data),
                                                    toInt32(milliseconds));
}

void MiniGamePush::cancel(const std::string& type)
{
    waiting_.erase(type);
    if (const auto id = idOf(type))
        game.external.push()->cancelLocalNotification(*id);
}

void MiniGamePush::cancelAll()
{
    waiting_.clear();
    game.external.push()->cancelAllLocalNotifications();
}

std::optional<int> MiniGamePush::idOf(const std::string& type) const
{
    // With types {"a", "b"}, "b" gets id 1. Reordering the list changes the ids, and cancel()
    // would then miss notifications scheduled under the old ones.
    if (const auto found = std::ranges::find(types, type); found != types.end())
        return static_cast<int>(found - types.begin());
    logger.warn("type not supported", type);
    return std::nullopt;
}

std::string MiniGamePush::t(const std::string& key, const Value& data) const
{
    return game.lang->st("", key, data);
}

std::string MiniGamePush::getTitle(const std::string& type, const Value& data) const
{
    return t("push." + type + ".title", data);
}

std::string MiniGamePush::getMessage(const std::string& type, const Value& data) const
{
    return t("push." + type + ".description", data);
}

} // namespace fc::minigames
