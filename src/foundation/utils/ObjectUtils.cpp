/*
 * Walks, merges and compares trees of values. Lists and records take the same path because
 * forEachEntry() gives a list's items their indexes as keys. diff() and applyDiff() are the two
 * ends of one format: the first writes a record of changed keys with the two marks, the second
 * reads it back into a target. Both recurse, as do extend() and mergeEntry(), which call each
 * other for a deep merge.
 */
#include "foundation/utils/ObjectUtils.h"

#include <algorithm>
#include <charconv>

namespace fc::inline foundation::ObjectUtils {

namespace {

bool isContainer(const Value& value)
{
    return value.isList() || value.isRecord();
}

/// Lists and records alike, by key.
template <class Visit>
void forEachEntry(const Value& value, Visit visit)
{
    for (std::size_t i = 0; i < value.list().size(); ++i)
        visit(std::to_string(i), value.at(i));
    for (const auto& [key, item] : value.record())
        visit(key, item);
}

Record byKey(const Value& value)
{
    Record record;
    forEachEntry(value, [&](const std::string& key, const Value& item) { record.set(key, item); });
    return record;
}

// Only two containers are merged. With a scalar on either side the source replaces the target,
// even when the source is null.
void mergeEntry(bool deep, Value& target, const Value& source)
{
    if (deep && isContainer(source) && isContainer(target))
        extend(true, target, source);
    else
        target = source;
}

} // namespace

bool isArrayLike(const Value& value)
{
    return value.isList() || value.has("length");
}

std::vector<std::string> keys(const Value& value)
{
    std::vector<std::string> found;
    forEachEntry(value, [&](const std::string& key, const Value&) { found.push_back(key); });
    return found;
}

Value::List values(const Value& value)
{
    Value::List found;
    forEachEntry(value, [&](const std::string&, const Value& item) { found.push_back(item); });
    return found;
}

void forEach(const Value& input, const std::function<bool(const Value&)>& visit)
{
    for (const Value& item : isContainer(input) ? values(input) : Value::List{input})
        if (!visit(item))
            return;
}

// The target is changed in place and returned. A scalar target has no entries to keep, so it
// becomes an empty record unless the source is merged into a list.
Value& extend(bool deep, Value& target, const Value& source)
{
    if (target.isList() && !source.isRecord()) {
        auto& items = target.editList();
        // The list grows but never shrinks: [9] merged into [1, 2, 3] gives [9, 2, 3].
        items.resize(std::max(items.size(), source.size()));
        for (std::size_t i = 0; i < source.size(); ++i)
            mergeEntry(deep, items[i], source.at(i));
        return target;
    }
    // A list cannot hold named entries, so one that a record is merged into becomes a record of its indexes.
    if (!target.isRecord())
        target = byKey(target);
    forEachEntry(source, [&](const std::string& key, const Value& item) { mergeEntry(deep, target.slot(key), item); });
    return target;
}

Value merged(std::initializer_list<Value> sources)
{
    // Starting from a record makes the result a record, even when the sources are lists: [7] alone
    // gives "0": 7.
    Value result = Record();
    for (const Value& source : sources)
        extend(true, result, source);
    return result;
}

// From [1, 2, 3] to [1, 5] the changes are "1": 5, "2": DELETE_MARK and LIST_MARK: 1. Values of
// different kinds are not compared entry by entry; the new one is given whole.
Value diff(const Value& before, const Value& after)
{
    if (after.isNothing())
        return before.isNothing() ? Value(nullptr) : Value(DELETE_MARK);
    const bool comparable = (isArrayLike(before) && isArrayLike(after)) || (before.isRecord() && after.isRecord());
    if (!comparable)
        return before.looselyEquals(after) ? Value(nullptr) : after;

    const Record was = byKey(before), is = byKey(after);
    Record changes;
    // This pass finds changed and deleted entries: a key that is gone reads as nothing, for which
    // the inner diff() gives DELETE_MARK.
    for (const auto& [key, item] : was)
        if (Value change = diff(item, is[key]); !change.isNothing())
            changes.set(key, std::move(change));
    // Entries that were missing or null before are new, and go in whole rather than as changes.
    for (const auto& [key, item] : is)
        if (!item.isNothing() && was[key].isNothing())
            changes.set(key, item);
    if (changes.empty())
        return nullptr;
    // Set only after the check for no changes, or two equal lists would differ by the mark alone.
    if (isArrayLike(before))
        changes.set(LIST_MARK, 1);
    return changes;
}

void applyDiff(Value& target, const Value& delta)
{
    if (delta.isNothing())
        return;
    if (!delta.isRecord()) {
        target = delta == DELETE_MARK ? Value() : delta;
        return;
    }
    // diff() also marks records that have a "length", so a target that is already a record stays
    // one and its keys are not read as indexes.
    const bool isList = delta.has(LIST_MARK) && !target.isRecord();
    isList ? void(target.editList()) : void(target.editRecord());
    for (const auto& [key, change] : delta.record()) {
        if (key == LIST_MARK)
            continue;
        if (!isList) {
            change == DELETE_MARK ? void(target.erase(key)) : applyDiff(target.slot(key), change);
            continue;
        }
        std::size_t index = 0;
        // A key must be a number to its last character to count as an index; others are skipped.
        if (const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
            error != std::errc() || end != key.data() + key.size())
            continue;
        auto& items = target.editList();
        // An index past the end fills the gap with absent values.
        items.resize(std::max(items.size(), index + 1));
        // A deletion makes the item absent but leaves its place, so that the indexes still to come
        // in the delta stay right.
        applyDiff(items[index], change);
    }
    // An entry deleted from the end of a list shortens it.
    while (isList && target.size() > 0 && target.list().back().isAbsent())
        target.editList().pop_back();
}

std::string toIndentedString(const Value& value, const std::string& desc, const std::string& indent)
{
    std::string text = indent + desc + ": " + value.toText() + "\n";
    forEachEntry(
        value, [&](const std::string& key, const Value& item) { text += toIndentedString(item, key, indent + "\t"); });
    return text;
}

} // namespace fc::inline foundation::ObjectUtils
