#include "minigames/server/ReplyShape.h"

#include "foundation/utils/StringUtils.h"

#include <algorithm>

namespace fc::minigames {

namespace {

bool isOfKind(const Value& value, ReplyShape::Kind kind)
{
    switch (kind) {
    case ReplyShape::Kind::record: return value.isRecord();
    case ReplyShape::Kind::list: return value.isList();
    case ReplyShape::Kind::number: return value.isNumber();
    case ReplyShape::Kind::text: return value.isText();
    case ReplyShape::Kind::truth: return value.isBool();
    }
    return false;
}

/// Whether the value that the keys from `at` on lead to is of the field's kind. A "*" stands for each entry of a
/// record, such as each team of a reply that gives them by their ids.
bool fits(const Value& value, const std::vector<std::string>& keys, std::size_t at, const ReplyShape::Field& field)
{
    static const Value missing;
    if (at == keys.size())
        return isOfKind(value, field.kind) || (!field.required && value.isNothing());
    if (keys[at] == "*")
        return !value.isRecord() || std::ranges::all_of(value.record(), [&](const auto& entry) {
            return fits(entry.value, keys, at + 1, field);
        });
    return fits(value.isRecord() ? value[keys[at]] : missing, keys, at + 1, field);
}

} // namespace

ReplyShape ReplyShape::either(ReplyShape first, ReplyShape second)
{
    first.otherwise_.push_back(std::move(second));
    return first;
}

std::optional<std::string> ReplyShape::mismatch(const Value& data) const
{
    const std::optional<std::string> own = mismatchOfFields(data);
    if (!own)
        return own;
    for (const ReplyShape& other : otherwise_)
        if (!other.mismatch(data))
            return std::nullopt;
    return own;
}

std::optional<std::string> ReplyShape::mismatchOfFields(const Value& data) const
{
    for (const Field& field : fields_)
        if (!fits(data, StringUtils::split(field.path, "."), 0, field))
            return field.path;
    return std::nullopt;
}

} // namespace fc::minigames
