// The AMF decoder: what it accepts, it encodes into bytes that decode as the same value.

#include "platform/runtime/Amf.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace {

/// The encoder leaves out what a record cannot carry: absent entries, and the empty key, which ends an object.
fc::Value writable(const fc::Value& value)
{
    if (value.isList()) {
        fc::Value::List items;
        for (const fc::Value& item : value.list())
            items.push_back(writable(item));
        return items;
    }
    if (!value.isRecord())
        return value;
    fc::Record record;
    for (const auto& [key, item] : value.record())
        if (!key.empty() && !item.isAbsent())
            record.set(key, writable(item));
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fc;
    Value value;
    try {
        value = writable(Amf::decode({reinterpret_cast<const char*>(data), size}));
    } catch (const DecodeError&) {
        return 0;
    }
    // Not a NaN, which equals nothing, but the same bytes.
    const std::string bytes = Amf::encode(value);
    if (const Value again = Amf::decode(bytes); again != value && Amf::encode(again) != bytes) {
        std::cerr << value << "\nbecomes\n" << again << "\n";
        std::abort();
    }
    return 0;
}
