#pragma once

#include "platform/runtime/Value.h"

#include <functional>

namespace fc::inline foundation::ObjectUtils {

/// The marks of a save delta: a key that is gone, and a record of changes that stands for a list.
inline constexpr const char* DELETE_MARK = "--delete";
inline constexpr const char* LIST_MARK = "--l";

inline bool isPlainObject(const Value& value)
{
    return value.isRecord();
}
/// A list, or a record with the key "length".
bool isArrayLike(const Value& value);
inline bool isEmpty(const Value& value)
{
    return value.size() == 0;
}
/// A list's keys are its indexes.
std::vector<std::string> keys(const Value& value);
Value::List values(const Value& value);
/// Visits the entries of a list or record until `visit` gives false; any other value is visited itself.
void forEach(const Value& input, const std::function<bool(const Value&)>& visit);

/// Copies the source's entries over the target's. A deep merge goes into records and lists, the latter index by index.
Value& extend(bool deep, Value& target, const Value& source);
/// The deep merge of the sources, the later winning.
Value merged(std::initializer_list<Value> sources);

/// The save delta from one value to another, or null when they are equal. Scalars are compared loosely.
Value diff(const Value& before, const Value& after);
/// Makes the changes of a save delta to the target, as the server does when it stores one.
void applyDiff(Value& target, const Value& delta);

/// One line for each value of the tree, for diagnostics.
std::string toIndentedString(const Value& value, const std::string& desc = {}, const std::string& indent = {});

} // namespace fc::inline foundation::ObjectUtils
