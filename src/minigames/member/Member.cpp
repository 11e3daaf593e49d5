/*
 * Maps a member's record between JSON and fields, and answers simple questions about it. Reading
 * and writing both go through one static table, which pairs each key with a field, an accessor or
 * a reader function, so a change to the format belongs there. The queries work on the fields as
 * last read and change nothing.
 */
#include "minigames/member/Member.h"

#include "foundation/localization/Lang.h"
#include "foundation/meta/JsonTable.h"
#include "foundation/records/MiniGameGuild.h"
#include "minigames/messages/MiniGameInbox.h"
#include "minigames/payments/Pack.h"
#include "multiplatform/payment/PaymentItem.h"
#include "platform/runtime/Utf8.h"

#include <algorithm>

namespace fc::minigames {

// An empty DEFAULT_LANGUAGE leaves the choice to the device. The inbox is created here because the
// reader of "messagesUnread" writes into it without a null check.
Member::Member()
    : language(DEFAULT_LANGUAGE.empty() ? Lang::deviceLanguage() : DEFAULT_LANGUAGE),
      inbox(std::make_shared<MiniGameInbox>())
{}

Member::~Member() = default;

const JsonTable<Member>& Member::jsonTable()
{
    const auto readUnread = [](Member& member, const Value& json, UniqueReference*) {
        JSONUtils::fromJSON(member.inbox->unread, json);
    };
    // The first list holds the keys that are read, the second those that toJSON() writes. The sid,
    // c and facebookAuth are missing from the second, which keeps them out of the local record. A
    // new field that must survive a restart needs its key in both. Data, oldData and actions are
    // written together so that changes not yet saved can still be told after a restart.
    static const JsonTable<Member> table({{"sid", &Member::sid},
                                          {"c", &Member::c},
                                          {"memberId", &Member::memberId},
                                          {"pseudo", &Member::pseudo},
                                          {"rights", &Member::rights},
                                          {"source", &Member::source},
                                          {"premium", &Member::premium, &Member::setPremium},
                                          {"isPayer", &Member::isPayer},
                                          {"country", &Member::country},
                                          {"registrationTime", &Member::registrationTime},
                                          {"language", &Member::language},
                                          {"popups", &Member::popups},
                                          {"iaps", &Member::iaps},
                                          {"packs", &Member::packs},
                                          {"guild", &Member::guild},
                                          {"messagesUnread", readUnread},
                                          {"messagesAllowed", &Member::messagesAllowed},
                                          {"appleId", &Member::appleId},
                                          {"playstoreId", &Member::playstoreId},
                                          {"facebookId", &Member::facebookId},
                                          {"facebookAuth", &Member::facebookAuth},
                                          {"facebookFriends", &Member::facebookFriends},
                                          {"actions", &Member::actions},
                                          {"oldData", &Member::oldData},
                                          {"data", &Member::data}},
                                         {"memberId", "pseudo", "premium", "isPayer", "country", "registrationTime",
                                          "language", "appleId", "playstoreId", "facebookId", "facebookFriends",
                                          "actions", "oldData", "data"});
    return table;
}

void Member::fromJSON(const Value& json, UniqueReference* ids)
{
    jsonTable().read(*this, json, ids);
}

Value Member::toJSON() const
{
    return jsonTable().write(*this);
}

bool Member::hasNewPacks() const
{
    // A pack that is new but no longer available does not count. An empty list gives false, and
    // entries must not be null.
    return std::ranges::any_of(packs, [](const auto& pack) { return pack->isAvailable() && pack->isNew; });
}

bool Member::hasAvailablePacks() const
{
    return std::ranges::any_of(packs, &Pack::isAvailable);
}

bool Member::hasExpiredIAPs() const
{
    return std::ranges::any_of(iaps, &multiplatform::PaymentItem::isExpired);
}

bool Member::isGuestUsername() const
{
    // Case is ignored but the underscore counts: "Guest_42" is a guest name, while "guest42" and
    // the default "Anonymous" are not.
    return Utf8::toLower(pseudo).starts_with("guest_");
}

bool Member::canReceiveMessageFrom(const Member& sender) const
{
    // Guilds are compared by id, since two members may hold separate objects for the same guild.
    // Two members without a guild do not match.
    return messagesAllowed || (guild && sender.guild && guild->guildId == sender.guild->guildId);
}

std::string* Member::gamesServiceId(std::string_view idName)
{
    // The pointer leads into this member, so the caller can write through it, but must not keep it
    // longer than the member. "facebookId" gives null even though that field exists.
    return idName == "playstoreId" ? &playstoreId : idName == "appleId" ? &appleId : nullptr;
}

} // namespace fc::minigames
