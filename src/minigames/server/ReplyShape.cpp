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
    return own;
}

std::optional<std::string> ReplyShape::mismatchOfFields(const Value& data) const
{
    static const Value missing;
    for (const Field& field : fields_) {
        const Value* value = &data;
        for (const std::string& key : StringUtils::split(field.path, "."))
            value = value->isRecord() ? &(*value)[key] : &missing;
        if (!isOfKind(*value, field.kind) && (field.required || !value->isNothing()))
            return field.path;
    }
    return std::nullopt;
}

} // namespace fc::minigames
