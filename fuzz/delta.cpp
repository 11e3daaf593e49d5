// The save delta. The input is a JSON list of two values. As saved data, the delta from the first to the second, sent
// as JSON and applied to the first, gives the second; and the second, taken as a delta that a client sent, is applied
// or refused as a whole.

#include "foundation/Err.h"
#include "foundation/utils/ObjectUtils.h"
#include "platform/runtime/Json.h"
#include "server/core/SaveDelta.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

using fc::Value;

/// Equal as the delta sees it: scalars loosely, and a missing entry as null.
bool same(const Value& a, const Value& b)
{
    if (a.isList() && b.isList()) {
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
            if (!same(a.at(i), b.at(i)))
                return false;
        return true;
    }
    if (a.isRecord() && b.isRecord()) {
        for (const auto& [key, item] : a.record())
            if (!same(item, b[key]))
                return false;
        for (const auto& [key, item] : b.record())
            if (!same(a[key], item))
                return false;
        return true;
    }
    return a.type() != Value::Type::list && a.type() != Value::Type::record && b.type() != Value::Type::list &&
           b.type() != Value::Type::record && a.looselyEquals(b);
}

/// Saved data that the delta promises to carry: no text that reads as its marks, and no key that makes a record
/// look like a list.
bool carried(const Value& value)
{
    if (value.text() == fc::ObjectUtils::DELETE_MARK)
        return false;
    for (const Value& item : value.list())
        if (!carried(item))
            return false;
    for (const auto& [key, item] : value.record())
        if (key == "length" || key == fc::ObjectUtils::LIST_MARK || !carried(item))
            return false;
    return true;
}

void applyAsSaved(Value& target, const Value& delta)
{
    // As the server's save does.
    if (delta.isRecord() && !delta.has(fc::ObjectUtils::LIST_MARK))
        fc::server::applyDelta(target, delta);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fc;
    const auto pair = Json::tryParse({reinterpret_cast<const char*>(data), size});
    if (!pair || !pair->isList() || pair->size() != 2)
        return 0;
    const Value& before = pair->at(0);
    const Value& after = pair->at(1);

    Value target = before;
    try {
        applyAsSaved(target, after);
        Json::stringify(target);
    } catch (const Err&) {
    }

    if (!before.isRecord() || !after.isRecord() || !carried(before) || !carried(after))
        return 0;
    const Value delta = Json::parse(Json::stringify(ObjectUtils::diff(before, after)));
    Value result = before;
    try {
        applyAsSaved(result, delta.isNull() ? Value(Record()) : delta);
    } catch (const Err&) {
        return 0; // Too deep to be saved.
    }
    if (!same(result, after)) {
        std::cerr << before << "\nwith\n" << delta << "\ngives\n" << result << "\n";
        std::abort();
    }
    return 0;
}
