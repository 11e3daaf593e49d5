/*
 * Carries a friend's request from its arrival to its deletion. Pending requests come from the
 * service and from the start-up query, are marked as acceptable or not, and go to the player's
 * dialog. Those chosen are split into asks, answered by sending the gift back, and gifts,
 * confirmed through a member action, after which they are consumed. Local data named "facebook"
 * keeps, for each sender and type, the time until which a further gift is refused.
 */
#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "foundation/utils/TimeUtils.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameErrors.h"
#include "minigames/member/MiniGameMember.h"
#include "minigames/social/MiniGameFacebook.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/analytics/AnalyticsAPI.h"
#include "multiplatform/network/NetworkAPI.h"

namespace fc::minigames {
namespace {

Log& logger = Log::named("minigames.MiniGameFacebook");

void appendId(std::string& ids, const std::string& id)
{
    // Adding "12" and then "34" to an empty text gives "12,34".
    ids += (ids.empty() ? "" : ",") + id;
}

FacebookRequest readRequest(const Value& json)
{
    FacebookRequest request{.id = json["id"].textOr(), .data = json["data"].textOr()};
    // Without a sender, `from` stays unset, and acceptRequests() passes over such a request.
    if (const Value& from = json["from"]; from.truthy())
        request.from = {from["id"].textOr(), from["name"].textOr()};
    return request;
}

} // namespace

LocalData& MiniGameFacebook::store()
{
    if (!store_)
        store_ = std::make_shared<LocalData>("facebook");
    return *store_;
}

Promise<Value> MiniGameFacebook::sendRequest(const std::string& data, const std::string& message,
                                             const std::string& ids)
{
    return checkConnection()
        .then(this, [=, this] { return service().request(message, data, ids); })
        .then(this, [this, data](const Value& reply) {
            if (const Value& recipients = reply["to"]; recipients.isList()) {
                // A single recipient is recorded by id; any other number is recorded as "0", with
                // the count in "total".
                const std::string to = recipients.size() == 1 ? recipients.at(0).toText() : "0";
                game.member->addAction("/facebook/request", {{"total", recipients.size()}, {"to", to}, {"type", data}});
                game.external.analytics()->event("facebook", "request_" + data, Record{{"to", to}});
            }
            return reply;
        });
}

Promise<Value> MiniGameFacebook::showSendRequest(const std::string& data, std::optional<std::string> message)
{
    // The type's own text is used only when no message was given. An empty message counts as given
    // and is sent as it is.
    if (const auto type = requestTypes.find(FacebookRequest{.data = data}.type());
        !message && type != requestTypes.end())
        message = type->second.ask;
    return showSelectFriends().then(this, [this, data, message](const Friends& chosen) {
        std::string ids;
        for (const Friend& one : chosen)
            appendId(ids, one->id);
        return sendRequest(data, message.value_or(""), ids);
    });
}

Promise<FacebookRequests> MiniGameFacebook::getPendingRequests()
{
    if (!game.external.network()->isConnected())
        return rejectedWith(Err::NETWORK_NOT_CONNECTED);
    return service().getRequests().then(this, [this](const Value& listed) {
        FacebookRequests requests;
        for (const Value& json : listed.list())
            if (json.truthy())
                requests.push_back(readRequest(json));
        addURIRequests(requests);
        return requests;
    });
}

void MiniGameFacebook::addURIRequests(FacebookRequests& requests)
{
    // For a type "life", "life_from" set to 42 becomes an "ask_life" from 42. Both keys are erased
    // even when the sender is the player, whose own link adds no request, so the next call finds
    // nothing.
    for (const auto& [type, definition] : requestTypes) {
        const std::string idKey = type + "_from", nameKey = type + "_fromName";
        if (!game.config["query"].has(idKey))
            continue;
        Value& query = game.config.slot("query");
        if (const std::string senderId = query[idKey].textOr(); senderId != game.member->me->facebookId)
            requests.push_back({.data = "ask_" + type, .from = {{senderId, query[nameKey].textOr()}}});
        query.erase(idKey);
        query.erase(nameKey);
    }
}

bool MiniGameFacebook::isAcceptableRequest(const FacebookRequest& request)
{
    const auto type = requestTypes.find(request.type());
    if (type == requestTypes.end())
        return false;
    // Only a gift with a known sender and a type with a limit has to wait.
    if (type->second.limit == 0 || !request.isGift() || !request.from)
        return true;
    // The stored number is the time at which the wait ends. A sender without one reads as 0, which
    // is always past.
    return store().data["requests"][request.from->id][type->first].numberOr(0) <= TimeUtils::now();
}

// Needs a sender and a type listed in requestTypes, which acceptRequests() checks before calling.
void MiniGameFacebook::confirmGift(const FacebookRequest& gift)
{
    game.member->addAction("/facebook/confirm", {{"id", gift.id},
                                                 {"from", gift.from->id},
                                                 {"type", "confirm_" + gift.type()},
                                                 {"facebookAuth", game.member->me->facebookAuth}});
    // With a limit of 60000, a gift confirmed at 1000000 stores 1060000, and the next is
    // acceptable from that moment on. A gift confirmed during the wait does not push its end back.
    if (const double limit = requestTypes.at(gift.type()).limit; limit != 0 && isAcceptableRequest(gift)) {
        store().data.slot("requests").slot(gift.from->id).set(gift.type(), TimeUtils::now() + limit);
        store().save();
    }
}

Promise<> MiniGameFacebook::answerAsks(const std::map<std::string, std::string>& askersByType)
{
    // Shared by the steps of the chain, which outlive this call. Each failure is noted here and
    // replaces the one before, and the chain goes on as fulfilled so that the next type is still
    // sent.
    const auto failure = std::make_shared<std::optional<Err>>();
    Promise<> answered;
    for (const auto& [type, askers] : askersByType)
        answered = answered
                       .then(this, [this, data = "send_" + type, message = requestTypes.at(type).send,
                                    ids = askers] { return sendRequest(data, message, ids); })
                       .otherwise(this, [failure](const Err& error) { *failure = error; });
    return answered.then(this, [failure] { return *failure ? rejectedWith(**failure) : resolved(); });
}

Promise<> MiniGameFacebook::acceptRequests(const FacebookRequests& requests)
{
    std::map<std::string, std::string> askersByType;
    bool hasGifts = false;
    for (const FacebookRequest& request : requests) {
        if (request.data.empty() || !request.from) {
            logger.warn("acceptRequests: invalid request data", request.id);
        } else if (!requestTypes.contains(request.type())) {
            // Unknown types must be turned away here, since confirmGift() and answerAsks() look
            // the type up with at(), which throws.
            logger.warn("acceptRequests: invalid request type", request.data);
        } else if (request.isAsk()) {
            // Asks are grouped so that one request answers all askers of a type: "ask_life" from
            // 12 and from 34 becomes one "send_life" to "12,34".
            appendId(askersByType[request.type()], request.from->id);
        } else if (request.isGift()) {
            confirmGift(request);
            hasGifts = true;
        } else {
            logger.warn("acceptRequests: invalid request prefix", request.data);
        }
    }
    // The member is reloaded only when a gift was confirmed, and after the asks have been
    // answered. A failed answer skips the reload, but the requests are consumed all the same.
    return answerAsks(askersByType)
        .then(this, [this, hasGifts] { return hasGifts ? Promise<>(game.member->reload()) : resolved(); })
        .always(this, [this, requests] { consumeRequests(requests); })
        .then(this, [this, requests] { return handleAcceptedRequests(requests); });
}

void MiniGameFacebook::consumeRequests(const FacebookRequests& requests)
{
    for (const FacebookRequest& request : requests)
        service().consumeRequests(Record{{"id", request.id}});
}

Promise<> MiniGameFacebook::showAcceptRequests(bool showIfNone)
{
    const auto review = [this, showIfNone](FacebookRequests requests) {
        for (FacebookRequest& request : requests)
            request.enabled = isAcceptableRequest(request);
        return requests.empty() && !showIfNone ? resolved() : reviewRequests(requests);
    };
    // The error is shown only when the player opened the dialog on purpose, but it is thrown on in
    // both cases.
    const auto fail = [this, showIfNone](const Err& error) -> Promise<> {
        if (showIfNone)
            game.errors->handleError(error, "Retreiving requests failed");
        throw error;
    };
    // A check that the player did not ask for skips checkConnection(), so it never starts linking
    // the account; getPendingRequests() still tests the network. Since `review` and `fail` are
    // given to the same then(), `fail` sees errors of the fetch, not those of the review.
    return (showIfNone ? checkConnection() : resolved()).then(this, [this, review, fail] {
        return getPendingRequests().then(this, review, fail);
    });
}

Promise<> MiniGameFacebook::reviewRequests(const FacebookRequests& requests)
{
    // Whoever opened the dialog acts on its outcome. Acting twice would confirm every gift twice.
    if (!selectingRequests_.completed())
        return selectingRequests_;
    return showRequests(requests).then(
        this,
        [this](const FacebookRequests& chosen) {
            return acceptRequests(chosen).otherwise(this, game.errors->getHandleError("Accepting requests failed"));
        },
        [this, requests](const Err& error) -> Promise<> {
            // Closing the dialog refuses every request it offered, and they are deleted. After any
            // other failure they stay, to be offered again.
            if (error.is(Err::CANCELLED))
                ignoreRequests(requests);
            throw error;
        });
}

} // namespace fc::minigames
