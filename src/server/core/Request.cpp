/*
 * Turns the texts of a request into checked values and finds the member and squad that it
 * concerns. Whatever fails a check leaves through require() as a thrown Err, so a caller that gets
 * a value back need not test it again. The numeric checks build on each other: an id is an integer
 * from 1 up, and an integer is a number without a fraction.
 */
#include "server/core/Request.h"

#include "foundation/utils/StringUtils.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Utf8.h"
#include "server/model/Member.h"
#include "server/model/Squad.h"

namespace fc::server {

Member& Request::member() const
{
    // The same object, now handed out to change.
    return world.get<Member>(readMember().id);
}

const Member& Request::readMember() const
{
    require(hasMember(), Err::SESSION_EXPIRED);
    return *member_;
}

Squad& Request::squad() const
{
    // The session is checked on either branch, since both ids come from readMember().
    return world.get<Squad>(flag("junior") ? readMember().juniorId : readMember().id);
}

const Squad& Request::readSquad() const
{
    return world.get<const Squad>(flag("junior") ? readMember().juniorId : readMember().id);
}

const std::string& Request::text(std::string_view name, std::size_t maxBytes) const
{
    const std::string& given = fields[name].text();
    require(!given.empty() && given.size() <= maxBytes && Utf8::isValid(given) && given.find('\0') == given.npos);
    // The limit counts bytes, not characters: "é" takes two.
    return given;
}

std::string Request::name(std::string_view field, std::optional<std::string> (*keep)(std::string_view)) const
{
    const std::string& given = fields[field].text();
    // An empty text passes here; whether it will do is up to `keep`.
    require(Utf8::isValid(given) && given.find('\0') == given.npos);
    std::optional<std::string> kept = keep(given);
    require(kept.has_value());
    return std::move(*kept);
}

std::vector<Id> Request::ids(std::string_view name) const
{
    std::vector<Id> list;
    // The 2048 bytes bound the whole list, and one bad id refuses all of it. Order and duplicates
    // stay.
    for (const auto& piece : StringUtils::split(text(name, 2048), ","))
        list.push_back(checkedId(piece));
    return list;
}

Value Request::json(std::string_view name, std::size_t maxBytes) const
{
    auto value = Json::tryParse(text(name, maxBytes));
    require(value.has_value());
    return std::move(*value);
}

bool Request::flag(std::string_view name) const
{
    const std::string given = fields[name].textOr("false");
    require(given == "true" || given == "false" || given == "1" || given == "0");
    return given == "true" || given == "1";
}

double Request::checkedNumber(const Value& value, double low, double high)
{
    const double number = value.toNumber();
    // Blank text is refused whatever toNumber() makes of it, and NaN fails both comparisons.
    require((value.isNumber() || !Utf8::trim(value.text()).empty()) && number >= low && number <= high);
    return number;
}

int Request::checkedInteger(const Value& value, int low, int high)
{
    const double number = checkedNumber(value, low, high);
    // 2.5 is refused here, where the cast alone would make it 2. The range check before it keeps
    // the cast within int.
    require(number == std::floor(number));
    return static_cast<int>(number);
}

} // namespace fc::server
