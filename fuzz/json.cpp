// The JSON reader behind Value: what it accepts, it writes back as text that reads as the same value.

#include "platform/runtime/Json.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fc;
    const auto value = Json::tryParse({reinterpret_cast<const char*>(data), size});
    if (!value)
        return 0;
    const std::string text = Json::stringify(*value);
    if (Json::parse(text) != *value || Json::stringify(Json::parse(text)) != text)
        std::abort();
    return 0;
}
