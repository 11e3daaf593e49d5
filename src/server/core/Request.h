#pragma once

#include "foundation/Err.h"
#include "server/core/World.h"

#include <optional>

namespace fc::server {

struct Member;
struct Squad;

/// The client has always applied an action before the server hears of it, and its clock is a little ahead or behind.
/// What would be in order within this many milliseconds is in order.
inline constexpr double grace = 10000;

/// One request. A handler refuses it by throwing an Err, which undoes all that it has changed.
class Request {
public:
    Request(World& world, std::string path, Record fields)
        : world(world), path(std::move(path)), fields(std::move(fields))
    {}

    World& world;
    const std::string path;
    /// Those of the query and of the form, as texts.
    const Record fields;

    /// Who is asking, to change: the member is saved when the request ends. Without a valid session this refuses with
    /// "session_expired".
    Member& member() const;
    /// The same, only to read: World's find() of `const`. A request that never asks for member() leaves him unsaved.
    const Member& readMember() const;
    bool hasMember() const { return member_ != nullptr; }
    void setMember(const Member& member) { member_ = &member; }
    /// The member's first team, or the juniors when the request says so.
    Squad& squad() const;
    /// The same, only to read.
    const Squad& readSquad() const;

    /// These refuse with "invalidData" when the field is missing or is not what it must be.
    bool has(std::string_view name) const { return fields.has(name); }
    const std::string& text(std::string_view name, std::size_t maxBytes = 256) const;
    /// A name that a player typed, as `keep` keeps it. Its rule trims the name before it limits it, as the dialog that
    /// sent it does, so the blanks around it are bound only by the size of a request, not by the limit of `text`.
    std::string name(std::string_view field, std::optional<std::string> (*keep)(std::string_view)) const;
    int integer(std::string_view name, int low, int high) const { return checkedInteger(fields[name], low, high); }
    double number(std::string_view name, double low, double high) const
    {
        return checkedNumber(fields[name], low, high);
    }
    Id id(std::string_view name) const { return checkedId(fields[name]); }
    /// Ids joined by commas.
    std::vector<Id> ids(std::string_view name) const;
    Value json(std::string_view name, std::size_t maxBytes = 65536) const;
    /// False when it is missing.
    bool flag(std::string_view name) const;

    static double checkedNumber(const Value& value, double low, double high);
    static int checkedInteger(const Value& value, int low, int high);
    static Id checkedId(const Value& value) { return checkedInteger(value, 1, std::numeric_limits<Id>::max()); }

private:
    const Member* member_ = nullptr;
};

/// Refuses the request unless the condition holds.
inline void require(bool condition, const char* errorType = Err::INVALID_DATA)
{
    if (!condition)
        throw Err(errorType);
}

} // namespace fc::server
