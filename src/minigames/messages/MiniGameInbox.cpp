/*
 * Turns server records into inbox messages and looks them up by id. Two static tables map JSON
 * keys to fields, and the message table hands "data", "time" and "read" to functions, since these
 * don't map straight onto one field. Messages are shared pointers, so what a lookup returns is the
 * same object that the inbox holds, and changes to it show everywhere.
 */
#include "minigames/messages/MiniGameInbox.h"

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/TimeUtils.h"

#include <algorithm>

namespace fc::minigames {

const JsonTable<MiniGameInboxRecipient>& MiniGameInboxRecipient::jsonTable()
{
    using R = MiniGameInboxRecipient;
    // Members and guilds share this type, so "memberId" and "guildId" both land in id, and "name"
    // and "pseudo" both in name.
    static const JsonTable<R> table(
        {{"id", &R::id}, {"memberId", &R::id}, {"guildId", &R::id}, {"name", &R::name}, {"pseudo", &R::name}});
    return table;
}

const JsonTable<MiniGameInboxMessage>& MiniGameInboxMessage::jsonTable()
{
    using M = MiniGameInboxMessage;
    const auto readData = [](M& message, const Value& data, UniqueReference*) {
        message.title = data["title"].textOr();
        message.text = data["message"].textOr();
    };
    // "time" is an offset that is added to the present: -5 gives a date 5 before now, and a value
    // that is no number gives now itself.
    const auto readTime = [](M& message, const Value& fromNow, UniqueReference*) {
        message.date = TimeUtils::now() + fromNow.numberOr(0);
    };
    // The record says whether the message was read, the field whether it is new, hence the
    // negation.
    const auto readRead = [](M& message, const Value& read, UniqueReference*) {
        message.isNew = !JSONUtils::read<bool>(read);
    };
    static const JsonTable<M> table({{"id", &M::id},
                                     {"from", &M::from},
                                     {"to", &M::to},
                                     {"date", &M::date},
                                     {"isNew", &M::isNew},
                                     {"data", readData},
                                     {"time", readTime},
                                     {"read", readRead}});
    return table;
}

std::vector<std::string> MiniGameInboxMessage::toIds() const
{
    std::vector<std::string> ids;
    for (const auto& recipient : to)
        ids.push_back(recipient.id);
    return ids;
}

bool MiniGameInboxMessage::hasRecipient(const std::string& recipientId) const
{
    return std::ranges::count(to, recipientId, &MiniGameInboxRecipient::id) > 0;
}

InboxMessagePtr MiniGameInbox::getMessage(const std::string& id) const
{
    // The search reads the id through each pointer, so the list must not hold a null one.
    const auto found = std::ranges::find(messages, id, &MiniGameInboxMessage::id);
    return found == messages.end() ? nullptr : *found;
}

} // namespace fc::minigames
