/*
 * Reads, converts and changes free-form data held in one variant. The variant's index is the type,
 * so its alternatives must stand in the same order as the Type values. Reading the wrong type
 * gives a shared empty object, while editing it replaces the contents with the type needed.
 */
#include "platform/runtime/Value.h"

#include "platform/runtime/Numbers.h"

#include <cmath>

namespace fc::inline runtime {

namespace {

template <class T, class Variant>
const T& contents(const Variant& data)
{
    // Static, because the caller gets a reference that has to outlive this call.
    static const T empty;
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) : data_(nullptr) {}
Value::Value(std::in_place_t, bool flag) : data_(flag) {}
Value::Value(double number) : data_(number) {}
// The pointer must not be null, since std::string reads up to the terminator.
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Record record) : data_(std::move(record)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(Value other) noexcept
{
    // The argument is a finished copy by now, so replacing the contents cannot destroy what is
    // being assigned.
    data_ = std::move(other.data_);
    return *this;
}

bool Value::truthy() const
{
    switch (type()) {
    case Type::absent:
    case Type::null: return false;
    case Type::boolean: return std::get<bool>(data_);
    case Type::number: return isSet(std::get<double>(data_));
    case Type::text: return !text().empty();
    default: return true;
    }
}

double Value::toNumber() const
{
    switch (type()) {
    case Type::null: return 0;
    case Type::boolean: return truthy() ? 1 : 0;
    case Type::number: return std::get<double>(data_);
    case Type::text: return parseNumber(text());
    default: return notANumber;
    }
}

int Value::toInt() const
{
    return toInt32(toNumber());
}

std::string Value::toText() const
{
    switch (type()) {
    case Type::absent:
    case Type::null: return "null";
    case Type::boolean: return truthy() ? "true" : "false";
    case Type::number: return numberText(toNumber());
    case Type::text: return text();
    case Type::record: return "[object Object]";
    case Type::list: break;
    }
    std::string joined;
    // Absent and null elements leave an empty place, as textOr() gives "" for them: "a", null, "b"
    // reads "a,,b". Inner lists run into the same line.
    for (std::size_t i = 0; i < size(); ++i)
        joined += (i > 0 ? "," : "") + at(i).textOr();
    return joined;
}

double Value::numberOr(double fallback) const
{
    const double number = toNumber();
    // Null needs its own test because toNumber() makes it 0; absent is already NaN.
    return isNull() || std::isnan(number) ? fallback : number;
}

std::string Value::textOr(std::string_view fallback) const
{
    return isNothing() ? std::string(fallback) : toText();
}

const std::string& Value::text() const
{
    return contents<std::string>(data_);
}

const Value::List& Value::list() const
{
    return contents<List>(data_);
}

const Record& Value::record() const
{
    return contents<Record>(data_);
}

Value::List& Value::editList()
{
    // Contents of another type are lost here, and references into them become invalid.
    return isList() ? std::get<List>(data_) : data_.emplace<List>();
}

Record& Value::editRecord()
{
    return isRecord() ? std::get<Record>(data_) : data_.emplace<Record>();
}

const Value& Value::at(std::size_t index) const
{
    static const Value absent;
    return index < list().size() ? list()[index] : absent;
}

std::size_t Value::size() const
{
    // A text or a number has size 0, as record() is empty for it.
    return isList() ? list().size() : record().size();
}

void Value::set(std::string_view key, Value value)
{
    editRecord().set(key, std::move(value));
}

void Value::push(Value value)
{
    editList().push_back(std::move(value));
}

bool Value::operator==(const Value& other) const
{
    // The types are compared first. NaN does not equal itself.
    return data_ == other.data_;
}

bool Value::looselyEquals(const Value& other) const
{
    // Comes first because null would otherwise equal 0 through toNumber().
    if (isNothing() || other.isNothing())
        return isNothing() && other.isNothing();
    // A list or record converts to NaN, so it equals nothing of another type.
    return type() == other.type() ? *this == other : toNumber() == other.toNumber();
}

} // namespace fc::inline runtime
