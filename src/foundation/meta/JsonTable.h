#pragma once

#include "foundation/meta/JSONUtils.h"

#include <algorithm>
#include <optional>
#include <span>

namespace fc::inline foundation {

/// The JSON fields of a model. The model's header includes JsonFwd.h and declares
/// `static const JsonTable<Player>& jsonTable();`, and its source file lists the fields:
///
///     static const JsonTable<Player> table({{"playerId", &Player::playerId}, {"age", &Player::age}}, {"playerId"});
template <class T>
class JsonTable {
public:
    struct Field {
        using Reader = std::function<void(T& instance, const Value& json, UniqueReference* ids)>;
        using Writer = std::function<Value(const T& instance)>;
        /// Takes the field's value from a new object.
        using Resetter = std::function<void(T& instance, T& fresh)>;

        /// A data member of T or of a base.
        template <class Member, class Class>
        requires(!std::is_function_v<Member>) Field(std::string_view key, Member Class::*member)
            : key(key),
              read([member](T& instance, const Value& json, UniqueReference* ids) {
                  JSONUtils::fromJSON(instance.*member, json, ids);
              }),
              write([member](const T& instance) { return JSONUtils::toJSON(instance.*member); })
        {
            if constexpr (std::is_move_assignable_v<Member>)
                reset = [member](T& instance, T& fresh) { instance.*member = std::move(fresh.*member); };
        }

        /// A property with behaviour.
        template <class Getter, class Class, class Argument>
        Field(std::string_view key, Getter getter, void (Class::*setter)(Argument))
            : key(key),
              read([getter, setter](T& instance, const Value& json, UniqueReference* ids) {
                  std::decay_t<Argument> value = (instance.*getter)();
                  JSONUtils::fromJSON(value, json, ids);
                  (instance.*setter)(std::move(value));
              }),
              write([getter](const T& instance) { return JSONUtils::toJSON((instance.*getter)()); }),
              reset([getter, setter](T& instance, T& fresh) { (instance.*setter)((fresh.*getter)()); })
        {}

        /// Anything else. Either function may be empty.
        Field(std::string_view key, Reader reader, Writer writer = {})
            : key(key), read(std::move(reader)), write(std::move(writer))
        {}

        std::string_view key;
        Reader read;
        Writer write;
        /// Empty for a field that is read by hand.
        Resetter reset;
    };

    /// All of the fields are read; only those named in `written` are written, in that order.
    explicit JsonTable(std::vector<Field> fields, std::vector<std::string_view> written = {})
        : fields_(std::move(fields)), written_(std::move(written))
    {}

    /// A table that writes all of its fields.
    static JsonTable whole(std::vector<Field> fields)
    {
        JsonTable table(std::move(fields));
        for (const Field& field : table.fields_)
            table.written_.push_back(field.key);
        return table;
    }

    /// Keys that name no field are ignored.
    void read(T& instance, const Value& json, UniqueReference* ids = nullptr) const
    {
        for (const auto& [key, value] : json.record())
            if (const Field* field = find(key); field && field->read)
                field->read(instance, value, ids);
    }

    /// Gives the fields that the JSON leaves out, or holds as null, the values of a new object, but for those named in
    /// `kept`. Reading a record that describes the whole object then gives what reading it into a new object would,
    /// while the object stays the one that others hold: a reply leaves out a time that is not set, and a part that
    /// has gone.
    void resetAbsent(T& instance, const Value& json, std::span<const std::string_view> kept = {}) const
    {
        std::optional<T> fresh;
        for (const Field& field : fields_) {
            if (!field.reset || !json[field.key].isNothing() || std::ranges::find(kept, field.key) != kept.end())
                continue;
            if (!fresh)
                fresh.emplace();
            field.reset(instance, *fresh);
        }
    }

    Value write(const T& instance) const
    {
        Record record;
        for (const std::string_view key : written_)
            record.set(key, get(instance, key));
        return record;
    }

    Value get(const T& instance, std::string_view key) const
    {
        const Field* field = find(key);
        return field && field->write ? field->write(instance) : Value();
    }

private:
    const Field* find(std::string_view key) const
    {
        for (const Field& field : fields_)
            if (field.key == key)
                return &field;
        return nullptr;
    }

    std::vector<Field> fields_;
    std::vector<std::string_view> written_;
};

} // namespace fc::inline foundation
