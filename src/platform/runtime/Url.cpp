/*
 * Escapes and joins the parts of web addresses, tells what kind an address is, and maps local
 * addresses to files. Escaping works byte by byte, so a character beyond ASCII becomes several
 * escapes, and decoding can check for UTF-8 only once all the bytes are back together.
 */
#include "platform/runtime/Url.h"

#include "platform/runtime/Utf8.h"

#include <charconv>
#include <fmt/format.h>
#include <regex>

namespace fc::inline runtime::Url {
namespace {

constexpr std::string_view storageScheme = "storage:";

bool needsNoEscape(char c)
{
    constexpr std::string_view marks = "-_.!~*'()";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || marks.find(c) != marks.npos;
}

char decodeEscape(std::string_view digits)
{
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    // Both digits must have been read: "4" at the end of a text and "4G" each stop after one.
    if (end - digits.data() != 2)
        throw DecodeError("Malformed percent escape");
    return static_cast<char>(byte);
}

} // namespace

std::string encodeComponent(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        // The cast below keeps bytes from 0x80 up from being formatted as negative numbers; é
        // comes out as %C3%A9.
        if (needsNoEscape(c))
            result += c;
        else
            fmt::format_to(std::back_inserter(result), "%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::string decodeComponent(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // After a "%" that ends the text, substr gives an empty view, which decodeEscape()
            // rejects.
            result += decodeEscape(text.substr(i + 1, 2));
            i += 2;
        } else {
            result += text[i];
        }
    }
    if (!Utf8::isValid(result))
        throw DecodeError("Percent escapes do not spell UTF-8");
    return result;
}

std::string encodeForm(const Fields& fields)
{
    std::string form;
    // After the first field the form holds at least "=", so even an empty name and value are
    // followed by a separator.
    for (const auto& [name, value] : fields)
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", encodeComponent(name), encodeComponent(value));
    return form;
}

std::string withQuery(std::string_view address, std::string_view query)
{
    if (query.empty())
        return std::string(address);
    return fmt::format("{}{}{}", address, address.find('?') == address.npos ? '?' : '&', query);
}

bool isWeb(std::string_view address)
{
    const std::string start = Utf8::toLower(address.substr(0, std::string_view("https://").size()));
    return start.starts_with("http://") || start == "https://";
}

bool isConfidential(std::string_view address)
{
    // The host must end where it seems to: "127.0.0.1.example.com" and "localhost:1@example.com" are other machines.
    static const std::regex form(R"(^(https://|http://(localhost|127(\.\d{1,3}){3}|\[::1\])(:\d{1,5})?([/?]|$)))",
                                 std::regex::icase);
    return std::regex_search(address.begin(), address.end(), form, std::regex_constants::match_continuous);
}

std::string ofStorage(std::string_view relative)
{
    return fmt::format("{}{}", storageScheme, relative);
}

Files::Path toFile(std::string_view address)
{
    // The prefix is matched in exact case, and whatever lacks it goes to the bundle, a web address
    // included.
    if (address.starts_with(storageScheme))
        return Files::storage(address.substr(storageScheme.size()));
    return Files::bundle(address);
}

} // namespace fc::inline runtime::Url
