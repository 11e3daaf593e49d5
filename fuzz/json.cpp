// The JSON reader behind Value: what it accepts, it writes back as text that reads as the same value. And any bytes,
// as a text or a key, are written as JSON that reads.

#include "platform/runtime/Json.h"
#include "platform/runtime/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fc;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const Value bytes = Record{{std::string(input), std::string(input)}};
    const auto written = Json::tryParse(Json::stringify(bytes));
    if (!written || (Utf8::isValid(input) && *written != bytes)) {
        std::cerr << "bytes that do not survive JSON\n";
        std::abort();
    }

    const auto value = Json::tryParse(input);
    if (!value)
        return 0;
    const std::string text = Json::stringify(*value);
    if (Json::parse(text) != *value || Json::stringify(Json::parse(text)) != text)
        std::abort();
    return 0;
}
