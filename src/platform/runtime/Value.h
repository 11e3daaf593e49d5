#pragma once

#include <concepts>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fc::inline runtime {

class Value;
struct Field;

/// Named values that keep the order in which their keys were first set.
class Record {
public:
    Record();
    Record(std::initializer_list<Field> fields);
    Record(const Record&);
    Record(Record&&) noexcept;
    Record& operator=(const Record&);
    Record& operator=(Record&&) noexcept;
    ~Record();

    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool has(std::string_view key) const { return find(key) != nullptr; }
    /// Absent when the key is missing.
    const Value& operator[](std::string_view key) const;
    /// The key's value, added as absent when missing. The reference lasts until a key is added or erased.
    Value& slot(std::string_view key);
    void set(std::string_view key, Value value);
    /// The same, taking the key over.
    void set(Field&& field);
    bool erase(std::string_view key);
    void clear();

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// For `for (const auto& [key, value] : record)`.
    const Field* begin() const;
    const Field* end() const;
    /// Calls `change(key, value)` on each field in order, to change the values where they stand.
    template <class Change>
    void editValues(Change&& change);

    /// The order of keys does not count.
    bool operator==(const Record& other) const;

private:
    std::size_t position(std::string_view key) const;
    /// Indexes the field just added at the end.
    void indexLast();
    void reindex();
    void index(std::size_t position);

    std::vector<Field> fields_;
    /// A hash table of positions plus one, kept only for records too long to scan.
    std::vector<unsigned> buckets_;
};

/// Free-form data: a reply, the configuration, saved data, the parameters of a text. Copies are deep.
///
/// Reading never fails: what is missing or of another shape reads as absent, so `reply["team"]["name"].toText()` is
/// safe on any reply. Build one with `Record{{"id", 3}, {"tags", Value::List{"a", "b"}}}`.
class Value {
public:
    using List = std::vector<Value>;
    enum class Type { absent, null, boolean, number, text, list, record };

    Value();
    Value(std::nullptr_t);
    template <std::same_as<bool> Bool>
    Value(Bool flag) : Value(std::in_place, flag)
    {}
    Value(double number);
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer number) : Value(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Record record);
    /// Absent when the optional is empty.
    template <class T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value())
    {}

    Value(const Value&);
    Value(Value&&) noexcept;
    /// By value, so that a value can be assigned one of its own parts.
    Value& operator=(Value other) noexcept;
    ~Value();

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isAbsent() const { return type() == Type::absent; }
    bool isNull() const { return type() == Type::null; }
    /// Absent or null.
    bool isNothing() const { return isAbsent() || isNull(); }
    bool isBool() const { return type() == Type::boolean; }
    bool isNumber() const { return type() == Type::number; }
    bool isText() const { return type() == Type::text; }
    bool isList() const { return type() == Type::list; }
    bool isRecord() const { return type() == Type::record; }

    /// False for absent, null, false, 0, NaN and the empty text; true otherwise, also for an empty list or record.
    bool truthy() const;
    /// A text is parsed whole; null is 0; absent, and whatever is no number, is NaN.
    double toNumber() const;
    /// toNumber() cut to 32 bits, and 0 for NaN.
    int toInt() const;
    /// The text form: absent and null read "null", and a list is its elements joined by commas.
    std::string toText() const;
    /// The fallback stands in for absent and null, and in numberOr() for NaN too.
    double numberOr(double fallback) const;
    std::string textOr(std::string_view fallback = {}) const;

    /// The contents, which are empty when the value is of another type.
    const std::string& text() const;
    const List& list() const;
    const Record& record() const;
    /// The contents to change. A value of another type first becomes an empty one.
    List& editList();
    Record& editRecord();

    const Value& operator[](std::string_view key) const { return record()[key]; }
    /// A list's element; absent when out of range.
    const Value& at(std::size_t index) const;
    bool has(std::string_view key) const { return record().has(key); }
    /// The number of elements or keys.
    std::size_t size() const;

    Value& slot(std::string_view key) { return editRecord().slot(key); }
    void set(std::string_view key, Value value);
    bool erase(std::string_view key) { return isRecord() && editRecord().erase(key); }
    void push(Value value);

    /// Equal in type and, deeply, in contents.
    bool operator==(const Value& other) const;
    /// Absent equals null, and scalars of different types are compared as numbers: 1, "1" and true are all equal.
    bool looselyEquals(const Value& other) const;

private:
    Value(std::in_place_t, bool flag);

    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, List, Record> data_;
};

struct Field {
    std::string key;
    Value value;
};

template <class Change>
void Record::editValues(Change&& change)
{
    for (Field& field : fields_)
        change(std::as_const(field.key), field.value);
}

/// Writes the value as JSON, which is how a failed test shows it.
std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace fc::inline runtime
