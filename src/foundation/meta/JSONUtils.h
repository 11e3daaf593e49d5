#pragma once

#include "foundation/meta/UniqueReference.h"
#include "platform/runtime/Geometry.h"

/// Reads replies into models and writes models out, by the models' field tables (JsonTable.h).
///
/// Reading works in place and touches only the keys present. With identity maps, nested objects of enrolled classes
/// resolve to the shared ones. A model takes over by having its own `void fromJSON(const Value&, UniqueReference*)` or
/// `Value toJSON() const`, which can still call its table.
namespace fc::inline foundation::JSONUtils {

/// True only for true and "true".
void fromJSON(bool& field, const Value& json, UniqueReference* = nullptr);
/// Numbers are parsed from the front of the text form. Without digits an integer is 0, a double NaN, an optional empty.
void fromJSON(int& field, const Value& json, UniqueReference* = nullptr);
void fromJSON(unsigned& field, const Value& json, UniqueReference* = nullptr);
void fromJSON(double& field, const Value& json, UniqueReference* = nullptr);
void fromJSON(std::optional<double>& field, const Value& json, UniqueReference* = nullptr);
/// Null gives the empty text.
void fromJSON(std::string& field, const Value& json, UniqueReference* = nullptr);
void fromJSON(Value& field, const Value& json, UniqueReference* = nullptr);
void fromJSON(Record& field, const Value& json, UniqueReference* = nullptr);
void fromJSON(Point& field, const Value& json, UniqueReference* = nullptr);
void fromJSON(Rect& field, const Value& json, UniqueReference* = nullptr);

Value toJSON(const Point& point);
Value toJSON(const Rect& rect);

/// A list's elements, or a record's entries "0", "1", ... up to the first that is missing.
std::vector<const Value*> itemsOf(const Value& json);

template <class T>
void fromJSON(T& instance, const Value& json, UniqueReference* ids = nullptr);
template <class T>
void fromJSON(std::optional<T>& field, const Value& json, UniqueReference* ids = nullptr);
/// Null keeps the current object.
template <class T>
void fromJSON(std::shared_ptr<T>& field, const Value& json, UniqueReference* ids = nullptr);
/// Lists and maps are emptied and refilled. An item that would be a null pointer is left out.
template <class T>
void fromJSON(std::vector<T>& list, const Value& json, UniqueReference* ids = nullptr);
template <class T>
void fromJSON(std::map<std::string, T>& map, const Value& json, UniqueReference* ids = nullptr);

template <class T>
Value toJSON(const T& instance)
{
    if constexpr (requires { instance.toJSON(); }) {
        return instance.toJSON();
    } else if constexpr (requires { T::jsonTable(); }) {
        return T::jsonTable().write(instance);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(instance);
    } else if constexpr (requires { instance.operator->(); }) {
        return instance ? toJSON(*instance) : Value(nullptr);
    } else if constexpr (std::is_convertible_v<T, Value>) {
        return instance;
    } else if constexpr (requires { typename T::mapped_type; }) {
        Record record;
        for (const auto& [key, item] : instance)
            record.set(key, toJSON(item));
        return record;
    } else {
        Value::List list;
        for (const auto& item : instance)
            list.push_back(toJSON(item));
        return list;
    }
}

/// A new object, list or number read from the JSON: `read<std::shared_ptr<Team>>(reply["team"], ids)`.
template <class T>
T read(const Value& json, UniqueReference* ids = nullptr)
{
    T result{};
    fromJSON(result, json, ids);
    return result;
}

template <class T>
void fromJSON(T& instance, const Value& json, UniqueReference* ids)
{
    if constexpr (std::is_enum_v<T>) {
        instance = static_cast<T>(read<int>(json));
    } else if (json.truthy()) {
        if constexpr (requires { instance.fromJSON(json, ids); })
            instance.fromJSON(json, ids);
        else
            T::jsonTable().read(instance, json, ids);
    }
}

template <class T>
void fromJSON(std::optional<T>& field, const Value& json, UniqueReference* ids)
{
    if (json.isNothing())
        field.reset();
    else
        fromJSON(field ? *field : field.emplace(), json, ids);
}

template <class T>
void fromJSON(std::shared_ptr<T>& field, const Value& json, UniqueReference* ids)
{
    if (!json.truthy())
        return;
    // Filling the object may lead back to this very field, so it is held here meanwhile.
    const std::shared_ptr<T> object = ids ? ids->provider(json, field) : field ? field : std::make_shared<T>();
    fromJSON(*object, json, ids);
    field = object;
}

template <class T>
constexpr bool isMissingItem(const T&)
{
    return false;
}
template <class T>
bool isMissingItem(const std::shared_ptr<T>& item)
{
    return !item;
}

template <class T>
void fromJSON(std::vector<T>& list, const Value& json, UniqueReference* ids)
{
    std::vector<T> items;
    for (const Value* element : itemsOf(json))
        if (T item = read<T>(*element, ids); !isMissingItem(item))
            items.push_back(std::move(item));
    list = std::move(items);
}

template <class T>
void fromJSON(std::map<std::string, T>& map, const Value& json, UniqueReference* ids)
{
    std::map<std::string, T> items;
    for (const auto& [key, element] : json.record())
        if (T item = read<T>(element, ids); !isMissingItem(item))
            items.emplace(key, std::move(item));
    map = std::move(items);
}

} // namespace fc::inline foundation::JSONUtils
