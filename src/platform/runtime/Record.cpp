/*
 * Keeps fields in a vector in the order they were added, with unique keys. A short record is
 * searched by a plain scan; a longer one also has a hash table that maps keys to positions in the
 * vector. Lookups go through position, and whatever changes the vector must bring the table up to
 * date, by indexLast after an addition or reindex after a removal.
 */
#include "platform/runtime/Value.h"

#include <algorithm>
#include <bit>

namespace fc::inline runtime {

namespace {

constexpr std::size_t longestScan = 16;

} // namespace

Record::Record() = default;
Record::Record(const Record&) = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(Record&&) noexcept = default;
Record::~Record() = default;

Record::Record(std::initializer_list<Field> fields)
{
    fields_.reserve(fields.size());
    // A repeated key keeps its first place and takes the last value.
    for (const auto& [key, value] : fields)
        set(key, value);
}

Record& Record::operator=(const Record& other)
{
    // The other record may be a part of this one.
    return *this = Record(other);
}

// Gives the number of fields when the key is absent, which the callers test for.
std::size_t Record::position(std::string_view key) const
{
    if (buckets_.empty())
        return static_cast<std::size_t>(std::ranges::find(fields_, key, &Field::key) - fields_.begin());

    // The bucket count is a power of two, so the mask acts as a remainder. The table is at most
    // half full, so the walk always meets an empty bucket and ends.
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t i = std::hash<std::string_view>()(key) & mask; buckets_[i] != 0; i = (i + 1) & mask)
        if (fields_[buckets_[i] - 1].key == key)
            return buckets_[i] - 1;
    return fields_.size();
}

void Record::index(std::size_t position)
{
    const std::size_t mask = buckets_.size() - 1;
    std::size_t i = std::hash<std::string_view>()(fields_[position].key) & mask;
    while (buckets_[i] != 0)
        i = (i + 1) & mask;
    // Stored one higher, because 0 marks an empty bucket.
    buckets_[i] = static_cast<unsigned>(position + 1);
}

void Record::reindex()
{
    buckets_.clear();
    if (fields_.size() <= longestScan)
        return;
    // 17 fields ask for 51 buckets and get 64, which lasts until the 33rd field.
    buckets_.resize(std::bit_ceil(fields_.size() * 3));
    for (std::size_t i = 0; i < fields_.size(); ++i)
        index(i);
}

const Value* Record::find(std::string_view key) const
{
    const std::size_t i = position(key);
    return i < fields_.size() ? &fields_[i].value : nullptr;
}

Value* Record::find(std::string_view key)
{
    return const_cast<Value*>(std::as_const(*this).find(key));
}

const Value& Record::operator[](std::string_view key) const
{
    static const Value absent;
    const Value* value = find(key);
    return value ? *value : absent;
}

// The reference holds only until fields are next added or erased, since the vector may move its
// elements.
Value& Record::slot(std::string_view key)
{
    if (Value* value = find(key))
        return *value;
    fields_.push_back({std::string(key), Value()});
    indexLast();
    return fields_.back().value;
}

void Record::set(std::string_view key, Value value)
{
    slot(key) = std::move(value);
}

void Record::set(Field&& field)
{
    if (Value* value = find(field.key)) {
        *value = std::move(field.value);
        return;
    }
    fields_.push_back(std::move(field));
    indexLast();
}

void Record::indexLast()
{
    // Without a table this is true for each addition, and reindex returns early until the 17th
    // field builds one.
    if (fields_.size() * 2 > buckets_.size())
        reindex();
    else
        index(fields_.size() - 1);
}

bool Record::erase(std::string_view key)
{
    const std::size_t i = position(key);
    if (i == fields_.size())
        return false;
    fields_.erase(fields_.begin() + static_cast<std::ptrdiff_t>(i));
    // Later fields have moved down by one, and a gap would break the walk past collisions, so the
    // table is rebuilt.
    reindex();
    return true;
}

void Record::clear()
{
    fields_.clear();
    buckets_.clear();
}

std::size_t Record::size() const
{
    return fields_.size();
}

const Field* Record::begin() const
{
    return fields_.data();
}

const Field* Record::end() const
{
    return fields_.data() + fields_.size();
}

bool Record::operator==(const Record& other) const
{
    // Order does not matter. With equal sizes and unique keys, one direction is enough.
    return size() == other.size() && std::ranges::all_of(fields_, [&](const Field& field) {
               const Value* value = other.find(field.key);
               return value && *value == field.value;
           });
}

} // namespace fc::inline runtime
