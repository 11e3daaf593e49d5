/*
 * Turns AMF bytes into a Value tree and back. Reader takes bytes off the front of a view, chooses
 * by a marker byte, and keeps tables of texts, traits and complex values that later bytes name by
 * index, so the order in which entries are added is part of the format. A budget and a depth limit
 * stop references from unfolding into too much. Writer walks a Value recursively and refers back
 * to texts only, writing repeated lists and records in full.
 */
#include "platform/runtime/Amf.h"

#include "platform/runtime/DecodeError.h"
#include "platform/runtime/Numbers.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace fc::inline runtime {

namespace {

// The values are the marker bytes themselves, counted from 0, so the order here is the wire
// format: integer is 4 and dictionary is 17.
enum class Marker : std::uint8_t {
    undefined,
    null,
    no,
    yes,
    integer,
    real,
    text,
    xmlDocument,
    date,
    array,
    object,
    xml,
    byteArray,
    intVector,
    uintVector,
    realVector,
    objectVector,
    dictionary
};

constexpr int integerLimit = 1 << 28;

class Reader {
public:
    // References let a short message stand for a huge value, so what may be built is tied to the message's length.
    explicit Reader(std::string_view bytes) : rest_(bytes), budget_((1U << 20) + 256 * bytes.size()) {}

    Value value()
    {
        spend(sizeof(Field));
        const auto marker = static_cast<Marker>(unsignedOf(1));
        switch (marker) {
        case Marker::undefined: return {};
        case Marker::null: return nullptr;
        case Marker::no: return false;
        case Marker::yes: return true;
        // Moves the sign from bit 28 up to bit 31 and back, which fills the bits above it:
        // 0x1FFFFFFF becomes 0xFFFFFFF8 and then -1.
        case Marker::integer: return static_cast<std::int32_t>(u29() << 3) >> 3;
        case Marker::real: return real();
        case Marker::text: return text();
        default: return referable(marker);
        }
    }

private:
    struct Traits {
        bool dynamic;
        std::vector<std::string> keys;
    };
    /// What a reference yields. It has no value while it is still being read.
    struct Seen {
        std::optional<Value> value;
        std::size_t cost = 0;
        // How many levels it spans, itself included: 1 for a list of numbers.
        int height = 0;
    };

    void spend(std::size_t cost)
    {
        if (cost > budget_)
            throw DecodeError("AMF expands too much");
        budget_ -= cost;
    }

    void reach(int depth)
    {
        if (depth > maxNestingDepth)
            throw DecodeError("AMF is nested too deeply");
        deepest_ = std::max(deepest_, depth);
    }

    std::string_view take(std::size_t count)
    {
        if (count > rest_.size())
            throw DecodeError("AMF is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint64_t unsignedOf(std::size_t bytes)
    {
        std::uint64_t number = 0;
        for (const char byte : take(bytes))
            number = number << 8 | static_cast<unsigned char>(byte);
        return number;
    }

    double real() { return std::bit_cast<double>(unsignedOf(8)); }

    // Seven bits in each of up to three bytes, whose top bit says that more follows, then a whole byte.
    std::uint32_t u29()
    {
        // The bytes 81 00 give 1 << 7 | 0, which is 128. Four bytes hold 7 + 7 + 7 + 8 = 29 bits.
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const auto byte = static_cast<std::uint32_t>(unsignedOf(1));
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return number;
        }
        return number << 8 | static_cast<std::uint32_t>(unsignedOf(1));
    }

    template <class T>
    static const T& lookUp(const std::vector<T>& table, std::uint32_t index)
    {
        if (index >= table.size())
            throw DecodeError("AMF refers to something that it has not sent");
        return table[index];
    }

    std::string text()
    {
        // The lowest bit tells a text sent here, with its length above that bit, from the index of
        // an earlier one. Empty texts stay out of the table, since counting them would shift every
        // later index.
        const std::uint32_t header = u29();
        const std::string_view found = header & 1 ? take(header >> 1) : lookUp(texts_, header >> 1);
        if (header & 1 && !found.empty())
            texts_.push_back(found);
        spend(found.size());
        return std::string(found);
    }

    // An even header is the index of an earlier value, which is copied and charged as if it were
    // sent again. An odd one starts a new value, and the rest of the header goes to contents().
    Value referable(Marker marker)
    {
        const std::uint32_t header = u29();
        if (!(header & 1)) {
            const Seen& seen = lookUp(seen_, header >> 1);
            if (!seen.value)
                throw DecodeError("AMF contains itself");
            spend(seen.cost);
            // The copy may reach deeper than the reference itself: a value of height 3 met at
            // depth 126 would end at 129, so it is refused.
            reach(depth_ + seen.height);
            return *seen.value;
        }
        const std::size_t index = seen_.size(), budgetBefore = budget_;
        const int deepestBefore = std::exchange(deepest_, 0);
        // The place is taken before the contents are read, because a value's index precedes those
        // of the values inside it. It is found again by index, since reading them may move the
        // table's storage.
        seen_.emplace_back();
        reach(++depth_);
        Value result = contents(marker, header >> 1);
        --depth_;
        // Read at depth 3 with its deepest descendant at 5, a value has height 5 - 2 = 3, as
        // depth_ has already gone back down.
        seen_[index] = {result, budgetBefore - budget_, deepest_ - depth_};
        deepest_ = std::max(deepest_, deepestBefore);
        return result;
    }

    Value contents(Marker marker, std::uint32_t count)
    {
        switch (marker) {
        case Marker::xmlDocument:
        case Marker::xml:
        case Marker::byteArray: spend(count); return take(count);
        case Marker::date: return real();
        case Marker::array: return array(count);
        case Marker::object: return object(count);
        case Marker::intVector:
        case Marker::uintVector:
        case Marker::realVector:
        case Marker::objectVector: return vector(marker, count);
        case Marker::dictionary: return dictionary(count);
        default: throw DecodeError("AMF has an unknown type");
        }
    }

    void readNamed(Record& record)
    {
        for (std::string key = text(); !key.empty(); key = text())
            record.set(key, value());
    }

    // Named entries come first, then `count` items without names. If there are any names, the
    // items join the record under their positions: the entry a and two items give the keys a, 0
    // and 1.
    Value array(std::uint32_t count)
    {
        Record named;
        readNamed(named);
        Value::List items;
        while (items.size() < count)
            items.push_back(value());
        if (named.empty())
            return items;
        for (std::size_t i = 0; i < items.size(); ++i)
            named.set(std::to_string(i), std::move(items[i]));
        return named;
    }

    Value object(std::uint32_t header)
    {
        // The low bits are flags: 1 for traits sent here, 2 for an encoding of its own, 4 for
        // named entries after the fixed ones. The number of fixed keys lies above them. Without
        // the first flag, the rest is an index into traits_.
        if (header & 1) {
            if (header & 2)
                throw DecodeError("AMF holds an object with an encoding of its own");
            Traits traits{(header & 4) != 0};
            text(); // The name of its class.
            while (traits.keys.size() < header >> 3)
                traits.keys.push_back(text());
            traits_.push_back(std::move(traits));
        }
        // A copy, since objects inside this one may add to traits_ and move its storage.
        const Traits traits = header & 1 ? traits_.back() : lookUp(traits_, header >> 1);
        Record record;
        for (const auto& key : traits.keys) {
            spend(key.size());
            record.set(key, value());
        }
        if (traits.dynamic)
            readNamed(record);
        return record;
    }

    Value vector(Marker marker, std::uint32_t count)
    {
        take(1); // Whether its length is fixed.
        if (marker == Marker::objectVector)
            text(); // The name of its items' class.
        Value::List items;
        while (items.size() < count) {
            // Plain numbers do not pass through value(), so their room is charged here.
            spend(sizeof(Value));
            if (marker == Marker::objectVector)
                items.push_back(value());
            else if (marker == Marker::intVector)
                items.emplace_back(static_cast<std::int32_t>(unsignedOf(4)));
            else
                items.push_back(marker == Marker::uintVector ? Value(unsignedOf(4)) : Value(real()));
        }
        return items;
    }

    Value dictionary(std::uint32_t count)
    {
        take(1); // Whether its keys are weak.
        Record record;
        for (; count > 0; --count) {
            const std::string key = value().toText();
            record.set(key, value());
        }
        return record;
    }

    std::string_view rest_;
    std::size_t budget_;
    int depth_ = 0;
    int deepest_ = 0;
    std::vector<std::string_view> texts_;
    std::vector<Traits> traits_;
    std::vector<Seen> seen_;
};

class Writer {
public:
    std::string bytes;

    void value(const Value& value)
    {
        switch (value.type()) {
        case Value::Type::absent: return mark(Marker::undefined);
        case Value::Type::null: return mark(Marker::null);
        case Value::Type::boolean: return mark(value.truthy() ? Marker::yes : Marker::no);
        case Value::Type::number: return number(value.toNumber());
        case Value::Type::text: return mark(Marker::text), text(value.text());
        case Value::Type::list: return list(value.list());
        case Value::Type::record: return record(value.record());
        }
    }

private:
    void put(std::uint64_t byte) { bytes += static_cast<char>(byte & 0xFF); }
    void mark(Marker marker) { put(static_cast<std::uint8_t>(marker)); }

    // The reverse of Reader::u29(), in as few bytes as the number needs: 127 gives 7F and 128
    // gives 81 00. From 1 << 21 on, the last byte carries eight bits, hence the other shifts.
    void u29(std::size_t number)
    {
        if (number >= 1U << 21) {
            for (const int shift : {22, 15, 8})
                put(number >> shift | 0x80);
            return put(number);
        }
        for (const int shift : {14, 7})
            if (number >> shift != 0)
                put(number >> shift | 0x80);
        put(number & 0x7F);
    }

    void number(double number)
    {
        const int whole = toInt32(number);
        // Fractions, NaN and numbers beyond 29 bits fail these tests and go out as doubles. The
        // mask below keeps the low 29 bits, so -1 is sent as 0x1FFFFFFF.
        if (whole == number && whole >= -integerLimit && whole < integerLimit) {
            mark(Marker::integer);
            return u29(static_cast<std::uint32_t>(whole) & (2U * integerLimit - 1));
        }
        mark(Marker::real);
        for (int shift = 56; shift >= 0; shift -= 8)
            put(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    void text(std::string_view text)
    {
        // A new text takes the next index, counted just as Reader counts, and is sent in full. A
        // known one is sent as its index with the lowest bit clear.
        if (!text.empty())
            if (const auto [known, isNew] = texts_.try_emplace(text, texts_.size()); !isNew)
                return u29(known->second << 1);
        u29(text.size() << 1 | 1);
        bytes += text;
    }

    void list(const Value::List& items)
    {
        mark(Marker::array);
        u29(items.size() << 1 | 1);
        text("");
        for (const Value& item : items)
            value(item);
    }

    void record(const Record& fields)
    {
        // Binary 1011: an object sent here, its traits sent too, no encoding of its own, named
        // entries, and no fixed keys. Reader drops the lowest bit and sees 101.
        constexpr int dynamicTraits = 0x0B;
        mark(Marker::object);
        u29(dynamicTraits);
        text("");
        for (const auto& [key, item] : fields) {
            // The empty key ends the object, so it cannot be written.
            if (!key.empty() && !item.isAbsent()) {
                text(key);
                value(item);
            }
        }
        text("");
    }

    // The keys are views, so the texts behind them must last as long as the Writer uses them.
    std::unordered_map<std::string_view, std::size_t> texts_;
};

} // namespace

Value Amf::decode(std::string_view bytes)
{
    return Reader(bytes).value();
}

std::string Amf::encode(const Value& value)
{
    Writer writer;
    writer.value(value);
    return std::move(writer.bytes);
}

} // namespace fc::inline runtime
