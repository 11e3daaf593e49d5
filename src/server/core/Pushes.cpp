#include "server/core/Pushes.h"

#include "foundation/meta/JsonTable.h"

namespace fc::server {

namespace {

constexpr int mostPerReply = 100;

struct Push {
    static constexpr const char* kind = "push";

    Id id = 0;
    Id memberId = 0;
    std::string type;
    Value data;

    Index index() const { return {memberId, static_cast<double>(id)}; }
    static const JsonTable<Push>& jsonTable()
    {
        static const auto table =
            JsonTable<Push>::whole({{"memberId", &Push::memberId}, {"type", &Push::type}, {"data", &Push::data}});
        return table;
    }
};

} // namespace

void push(World& world, Id memberId, const std::string& type, Value data)
{
    Push& message = world.create<Push>();
    message = {message.id, memberId, type, std::move(data)};
}

Value::List pendingPushes(World& world, Id memberId, Id acknowledged)
{
    Value::List messages;
    for (const Push* message : world.select<Push>({.group = memberId, .limit = mostPerReply})) {
        if (message->id <= acknowledged)
            world.erase<Push>(message->id);
        else
            messages.push_back(Record{{"id", message->id}, {"type", message->type}, {"data", message->data}});
    }
    return messages;
}

} // namespace fc::server
