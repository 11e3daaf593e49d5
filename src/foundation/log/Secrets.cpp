/*
 * Replaces the values of a fixed list of field names with a mask. Structured values are walked
 * recursively and masked by key, while texts are searched for the same names as address parameters
 * and as JSON fields. Both ways meet in masked(), which passes each text it comes across to
 * maskedText().
 */
#include "foundation/log/Secrets.h"

#include <algorithm>
#include <array>

namespace fc::inline foundation::Secrets {

namespace {

constexpr std::array<std::string_view, 10> names{"c",         "sid",        "verif",     "access_token",  "deviceId",
                                                 "pushToken", "signedData", "signature", "purchaseToken", "jsonData"};
constexpr std::string_view mask = "***";

/// Where the JSON value that begins at `start` ends, be it a scalar, a record or a list.
std::size_t endOfJsonValue(const std::string& text, std::size_t start)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        // Skips the character after a backslash, so an escaped quote does not end the string.
        if (quoted && c == '\\')
            ++i;
        else if (quoted && c == '"' && depth == 0)
            return i + 1;
        else if (quoted || c == '"')
            quoted = quoted != (c == '"');
        else if (c == '{' || c == '[')
            ++depth;
        else if (depth == 0 && (c == ',' || c == '}' || c == ']'))
            return i;
        else if (c == '}' || c == ']')
            --depth;
    }
    // A value that is cut off counts as reaching the end, so the rest of the text is masked with
    // it.
    return text.size();
}

void maskParameters(std::string& text, const std::string& name)
{
    const std::string lead = name + "=";
    for (std::size_t at = text.find(lead); at != text.npos; at = text.find(lead, at + 1)) {
        const std::size_t start = at + lead.size();
        // The name must start the text or follow a delimiter, or the short "c" would also match in
        // "abc=1". "?sid=abc&x=1" becomes "?sid=***&x=1", and a value with no delimiter after it
        // is replaced up to the end.
        if (at == 0 || std::string_view("?&# ,\"").find(text[at - 1]) != text.npos)
            text.replace(start, text.find_first_of("&# \"\n", start) - start, mask);
    }
}

void maskJson(std::string& text, const std::string& name)
{
    const std::string lead = '"' + name + "\":";
    for (std::size_t at = text.find(lead); at != text.npos; at = text.find(lead, at + 1))
        if (const std::size_t start = text.find_first_not_of(' ', at + lead.size()); start != text.npos)
            text.replace(start, endOfJsonValue(text, start) - start, '"' + std::string(mask) + '"');
}

} // namespace

Value masked(const Value& value)
{
    if (value.isText())
        return maskedText(value.text());
    if (value.size() == 0)
        return value;
    Value result;
    for (const Value& item : value.list())
        result.push(masked(item));
    for (const auto& [key, item] : value.record())
        result.set(key, std::ranges::count(names, key) > 0 && !item.isNothing() ? Value(mask) : masked(item));
    return result;
}

std::string maskedText(std::string text)
{
    // Both searches need one of these two characters, so most plain lines skip the ten rounds
    // below.
    if (text.find_first_of("=\"") == text.npos)
        return text;
    for (const std::string_view name : names) {
        maskParameters(text, std::string(name));
        maskJson(text, std::string(name));
    }
    return text;
}

} // namespace fc::inline foundation::Secrets
