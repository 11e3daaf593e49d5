// The XML reader: it accepts a document or throws DecodeError, and a tree that it gives can be walked.

#include "platform/runtime/Xml.h"

#include <cstdint>
#include <cstdlib>

namespace {

std::size_t weigh(const fc::XmlElement& element)
{
    std::size_t weight = element.name.size() + element.text.size();
    for (const auto& [key, value] : element.attributes)
        weight += key.size() + value.size() + (element.number(key) > 0 ? 1 : 0);
    for (const auto& child : element.children)
        weight += weigh(child);
    return weight;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fc;
    try {
        const XmlElement root = Xml::parse({reinterpret_cast<const char*>(data), size});
        if (weigh(root) > 4 * size + 16)
            std::abort();
    } catch (const DecodeError&) {
    }
    return 0;
}
