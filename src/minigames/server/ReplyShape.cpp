/*
 * Checks a reply's data against declared fields: each path is split at its dots and walked one key
 * at a time, and the first field that fails is reported by its path. A shape made by either()
 * tries its own fields first, then its alternatives.
 */
#include "minigames/server/ReplyShape.h"

#include "foundation/utils/StringUtils.h"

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
    // When no alternative fits, the path reported is the one from the first shape.
    return own;
}

std::optional<std::string> ReplyShape::mismatchOfFields(const Value& data) const
{
    for (const Field& field : fields_)
        if (mismatchAt(data, StringUtils::split(field.path, "."), 0, field))
            return field.path;
    return std::nullopt;
}

bool ReplyShape::mismatchAt(const Value& value, const std::vector<std::string>& keys, std::size_t depth,
                            const Field& field)
{
    static const Value missing;
    if (depth == keys.size())
        return !isOfKind(value, field.kind) && (field.required || !value.isNothing());
    // Each entry of a record keyed by ids, such as teams read by theirs: none is required.
    if (keys[depth] == "*") {
        // Anything but a record passes here. With "teams.*.id", a reply without "teams" is
        // accepted, so a shape that needs "teams" must also list it as a field.
        if (!value.isRecord())
            return false;
        for (const auto& entry : value.record())
            if (mismatchAt(entry.value, keys, depth + 1, field))
                return true;
        return false;
    }
    // Stepping into a non-record continues with a missing value, so the field fails if required
    // and passes if optional.
    return mismatchAt(value.isRecord() ? value[keys[depth]] : missing, keys, depth + 1, field);
}

} // namespace fc::minigames
