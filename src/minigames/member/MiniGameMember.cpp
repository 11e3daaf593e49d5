#include "minigames/member/MiniGameMember.h"

#include "foundation/log/Log.h"
#include "foundation/utils/ObjectUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/authentificator/MiniGameAuthentificator.h"
#include "minigames/boot/MiniGameBoot.h"
#include "minigames/member/MemberStore.h"
#include "minigames/server/MiniGameServer.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Loop.h"

#include <algorithm>

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameMember");

constexpr double actionSaveDelay = 2000;
/// The server's own spelling.
constexpr const char* dataModified = "dataMofidied";

/// Each action tells the server how long ago it happened.
std::string actionsText(Value::List actions)
{
    for (Value& action : actions)
        action.set("_t", TimeUtils::now() - action["_d"].toNumber());
    return Json::stringify(actions);
}

} // namespace

MiniGameMember::MiniGameMember(MiniGame& game) : MiniGameController(game) {}

MiniGameMember::~MiniGameMember() = default;

std::shared_ptr<Member> MiniGameMember::createMember()
{
    return std::make_shared<Member>();
}

MemberStore& MiniGameMember::store()
{
    if (!store_)
        store_ = std::make_unique<MemberStore>(*game.external.device(), game.config["sharedVersion"]);
    return *store_;
}

Promise<> MiniGameMember::initShared()
{
    logger.info("initShared:", game.config["sharedVersion"]);
    if (!me)
        me = createMember();
    if (!game.external.device()->isUnlimitedSharedObject())
        return resolved();

    return store().load().then(this, [this](const Value& record) {
        // The copy left by a change of account has confirmed nothing yet: the login brings the first confirmed data.
        if (record["oldData"].isRecord() || record["data"].size() > 0)
            fromJSON(record, false);
        else
            me->fromJSON(record, provider_);
    });
}

void MiniGameMember::fromJSON(Value memberJSON, bool dispatch)
{
    if (memberJSON["config"].truthy())
        overrideConfig(memberJSON["config"]);
    memberJSON.erase("config");

    // What this device changed and the server has yet to confirm (a save that failed before a restart, or one still
    // on its way) stands over the data that the record brings: otherwise a setting switched off while the save
    // failed would come back on at the next login, and the next save would find nothing to send.
    const bool bringsData = !memberJSON["data"].isAbsent();
    const Value unsaved = me->oldData.isRecord() && bringsData ? ObjectUtils::diff(me->oldData, me->data) : Value();
    const bool fromServer = bringsData && memberJSON["oldData"].isAbsent();
    me->fromJSON(memberJSON, provider_);
    if (!me->data.isRecord())
        me->data = Record();
    // The server's data are what it has confirmed, and the unsaved changes are told from them from now on: an older
    // copy would take what the member's other devices saved meanwhile for this device's own changes, and bring it back
    // over their later ones at the next login or save.
    if (fromServer && me->oldData.isRecord())
        me->oldData = me->data;
    ObjectUtils::applyDiff(me->data, unsaved);
    if (me->oldData.isNothing()) {
        me->oldData = me->data;
        logger.info("fromJSON: init member old data:", me->oldData);
    }
    if (dispatch)
        me->signalChanged.dispatch();
}

void MiniGameMember::overrideConfig(const Value& config)
{
    logger.info("fromJSON: overriding config with server values");
    if (const auto values = config.isText() ? Json::tryParse(config.text()) : std::make_optional(config))
        game.booter->addConfig(*values);
    else
        logger.error("fromJSON: overriding config is corrupt");
}

Promise<> MiniGameMember::localSave()
{
    return store_ ? store_->save(*me) : resolved();
}

Promise<> MiniGameMember::save()
{
    actionSave_.cancel();
    savePending_ = saving_.has_value();
    if (!saving_) {
        saving_ = saveRequest();
        saving_->after(this, [this] { onSaveEnded(); });
    } else {
        // The save on its way may take long on a bad network, and the game may be closed before it ends: what changed
        // meanwhile reaches the local copy now, or the next start would not know it.
        keepLocally();
    }
    return *saving_;
}

void MiniGameMember::keepLocally()
{
    // The actions of the save on its way stay in the copy until the server has them, ahead of the newer ones.
    if (sending_.member != me)
        return void(localSave());
    std::vector<Value> newer = me->actions;
    me->actions.insert(me->actions.begin(), sending_.actions.begin(), sending_.actions.end());
    localSave();
    me->actions = std::move(newer);
}

void MiniGameMember::onSaveEnded()
{
    saving_.reset();
    // A delayed save stays planned for what has changed since this one was built.
    if (!hasUnsavedChanges())
        saveTimer_.cancel();
    if (savePending_)
        save();
}

bool MiniGameMember::hasUnsavedChanges() const
{
    return !ObjectUtils::diff(me->oldData, me->data).isNothing() || !me->actions.empty();
}

Promise<> MiniGameMember::saveRequest()
{
    if (!hasUnsavedChanges()) {
        logger.info("saveRequest: not sending, nothing changed in me.data");
        return localSave();
    }

    Record fields;
    const Value difference = ObjectUtils::diff(me->oldData, me->data);
    if (!difference.isNothing())
        fields.set("data", Json::stringify(difference));
    fields.set("dataTime", 0);
    if (!me->actions.empty())
        fields.set("actions", actionsText(me->actions));

    // The actions stay in the local copy until the server has them.
    localSave();
    const auto actions = std::exchange(me->actions, {});
    sending_ = {me, actions};
    // A change of account may replace `me` before the reply comes.
    return game.server->post("/save", std::move(fields))
        .then(
            this,
            [this, member = me, sent = me->data, before = me->oldData, difference] {
                sending_ = {};
                // A login on the way (one that renewed the session) has brought what the server held then, other
                // devices' saves included: the server has made this save's changes to those, and so does the copy.
                // Taking the sent data instead would send the other devices' keys back and undo their later changes.
                if (member->oldData == before)
                    member->oldData = sent;
                else
                    ObjectUtils::applyDiff(member->oldData, difference);
                return localSave();
            },
            [this, member = me, actions](const Err& error) {
                logger.warn("saveRequest: failed", error);
                sending_ = {};
                member->actions.insert(member->actions.begin(), actions.begin(), actions.end());
                if (error.is(dataModified)) {
                    // The server refuses these data for good. Unsaved changes outlive a login, so these are dropped
                    // here, or the reboot would bring them back and the next save would be refused again.
                    member->data = member->oldData;
                    localSave();
                    game.errors->handleError(error, "Invalid member data", true);
                }
                throw error;
            });
}

void MiniGameMember::saveDelayed(double milliseconds)
{
    const double wait = std::max(0.0, milliseconds);
    const double due = Loop::current().runTime() + wait;
    if (saveTimer_.active() && saveDue_ <= due)
        return;
    saveDue_ = due;
    saveTimer_ = Loop::current().after(this, wait, [this] { save(); });
}

void MiniGameMember::addAction(const std::string& action, Record data, bool optional)
{
    data.set("_a", action);
    data.set("_d", TimeUtils::now());
    me->actions.emplace_back(std::move(data));
    if (!optional)
        actionSave_ = Loop::current().after(this, actionSaveDelay, [this] { save(); });
}

Promise<Value> MiniGameMember::reload()
{
    return save().then(this, [this] { return game.server->post("/load"); }).then(this, [this](const Value& reply) {
        fromJSON(reply);
        return me->data;
    });
}

void MiniGameMember::reset()
{
    logger.info("reset");
    store().clear();
    game.server->authentificator->reset();
}

Promise<> MiniGameMember::changeAccount(const std::string& memberId, const std::string& c)
{
    logger.info("changeAccount", memberId);
    reset();
    // Views and the arguments may still refer to the former record.
    formerMembers_.push_back(std::exchange(me, createMember()));
    game.options.loginC.clear();
    me->memberId = memberId;
    me->c = c;
    localSave().after(this, [this] { game.booter->reboot(); });
    return Promise<>::endless();
}

std::shared_ptr<multiplatform::FacebookFriend> MiniGameMember::getFacebookFriend(const std::string& facebookId) const
{
    using multiplatform::FacebookFriend;
    if (facebookId == "me" || facebookId == me->facebookId) {
        auto myself = std::make_shared<FacebookFriend>();
        myself->id = me->facebookId;
        myself->name = "me";
        return myself;
    }
    const auto found = std::ranges::find(me->facebookFriends, facebookId, &FacebookFriend::id);
    return found != me->facebookFriends.end() ? *found : nullptr;
}

std::string MiniGameMember::getAccountDisplay(const AccountSummary& account) const
{
    return account.name + "\n" + game.lang->number(account.value) + "pts";
}

AccountSummary MiniGameMember::getRemoteAccount(const Value& json) const
{
    return {json["name"].textOr("!Unknown player!"), json["value"].numberOr(0)};
}

AccountSummary MiniGameMember::getLocalAccount() const
{
    return {me->pseudo, 0};
}

} // namespace fc::minigames
