#include "server/core/World.h"

#include "foundation/Err.h"
#include "platform/runtime/Json.h"

namespace fc::server {

void World::throwNotFound()
{
    throw Err(Err::NOT_FOUND);
}

std::optional<std::pair<Value, std::string>> World::read(const std::string& kind, Id id)
{
    auto body = database.document(kind, id);
    if (!body)
        return std::nullopt;
    Value json = Json::parse(*body);
    return std::pair(std::move(json), std::move(*body));
}

void World::save(std::string_view kind)
{
    for (const auto& [key, loaded] : loaded_) {
        if (!loaded || loaded->erased || (!kind.empty() && key.first != kind))
            continue;
        if (std::string body = Json::stringify(loaded->json()); body != loaded->stored) {
            database.putDocument(key.first, key.second, loaded->index(), body);
            loaded->stored = std::move(body);
        }
    }
    if (kind.empty() && lastId_ != 0)
        database.putEntry("world", "lastId", std::to_string(lastId_));
}

Id World::nextId()
{
    if (lastId_ == 0)
        lastId_ = std::stoi(database.entry("world", "lastId").value_or("0"));
    return ++lastId_;
}

} // namespace fc::server
