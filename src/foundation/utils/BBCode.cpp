/*
 * Turns BBCode into HTML in one pass over the text per tag, each pass working on the result of the
 * one before. BBCodeToHTML fixes the order of the passes, convert finds the tag pairs, and a small
 * converter per tag checks the argument and content and builds the element. A pair that its
 * converter refuses stays in the text as it was typed.
 */
#include "foundation/utils/StringUtils.h"

#include <algorithm>

namespace fc::inline foundation::StringUtils {

namespace {

/// Gives the HTML for a tag's argument and content, or nothing when they are not of its form.
using Converter = std::function<std::optional<std::string>(const std::string& argument, const std::string& content)>;

/// Byte by byte, so that offsets stay those of the text.
std::string asciiLower(std::string text)
{
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return text;
}

// Tags are found in the lowered copy, but the pieces are cut from the original, so case is ignored
// in tags and kept in content. For "a[b]x[/b]" and tag "b", at is 1, argument and bracket are 3,
// end is 5, the content is "x" and done becomes 9. An opening pairs with the first closing after
// it, so a tag nested in itself is not matched up.
std::string convert(const std::string& text, const std::string& tag, bool hasArgument, const Converter& converter)
{
    const std::string lower = asciiLower(text);
    const std::string opening = "[" + tag + (hasArgument ? "=" : ""), closing = "[/" + tag + "]";
    std::string html;
    std::size_t done = 0;
    for (std::size_t at = lower.find(opening); at != lower.npos; at = lower.find(opening, std::max(at + 1, done))) {
        const std::size_t argument = at + opening.size(), bracket = lower.find(']', argument);
        const std::size_t end = lower.find(closing, bracket);
        // A missing bracket ends here too, as a search from npos finds nothing. Later openings
        // could not find a closing either.
        if (end == lower.npos)
            break;
        // The opening "[b" also matches the start of "[big]"; only a bracket right behind it makes
        // it this tag.
        if (!hasArgument && bracket != argument)
            continue;
        if (const auto element =
                converter(text.substr(argument, bracket - argument), text.substr(bracket + 1, end - bracket - 1))) {
            // Until a pair is accepted done stays put, so refused tags are copied along with the
            // text around them.
            html += text.substr(done, at - done) + *element;
            done = end + closing.size();
        }
    }
    return html + text.substr(done);
}

std::string element(const std::string& name, const std::string& attributes, const std::string& content)
{
    return "<" + name + attributes + ">" + content + "</" + name + ">";
}

std::string attribute(const std::string& name, const std::string& value)
{
    // A quote would end the attribute, and a bracket could be taken for a tag that is converted later.
    return " " + name + "=\"" + replaceAll(replaceAll(value, "\"", "&quot;"), "[", "%5B") + "\"";
}

bool isAddress(const std::string& text)
{
    const std::string lower = asciiLower(text);
    // Typed angle brackets are escaped by now, so a "<" here comes from a tag converted earlier,
    // which must not end up inside an attribute.
    return (lower.starts_with("http://") || lower.starts_with("https://")) && text.find_first_of("\n<") == text.npos;
}

std::optional<std::string> when(bool valid, std::string html)
{
    return valid ? std::optional(std::move(html)) : std::nullopt;
}

} // namespace

std::string htmlspecialchars(std::string text)
{
    return replaceAll(replaceAll(std::move(text), "<", "&lt;"), ">", "&gt;");
}

std::string BBCodeToHTML(std::string text)
{
    using Text = const std::string&;
    // Escaping comes first, since later it would also escape the elements made below.
    text = htmlspecialchars(std::move(text));
    const auto plain = [&](Text tag, Text name, Text attributes) {
        text = convert(text, tag, false, [&](Text, Text content) { return element(name, attributes, content); });
    };
    for (const char* tag : {"b", "u", "i"})
        plain(tag, tag, "");
    text = convert(text, "color", true, [](Text color, Text content) {
        const bool valid =
            color.size() == 7 && color[0] == '#' && color.find_first_not_of("0123456789abcdefABCDEF", 1) == color.npos;
        return when(valid, element("font", attribute("color", color), content));
    });
    text = convert(text, "size", true, [](Text size, Text content) {
        return when(size.find_first_not_of("0123456789") == size.npos,
                    element("font", attribute("size", size), content));
    });
    plain("big", "font", attribute("size", "15"));
    plain("small", "font", attribute("size", "9"));
    plain("center", "p", attribute("align", "center"));
    text = convert(text, "url", true, [](Text address, Text content) {
        return when(isAddress(address) && content.find('\n') == content.npos,
                    element("a", attribute("href", address) + attribute("target", "_blank"), content));
    });
    text = convert(text, "img", false, [](Text, Text address) {
        return when(isAddress(address), "<img" + attribute("src", address) + attribute("alt", address) + "/>");
    });
    // Line breaks come last, because the address and link checks above look for the raw newline.
    return replaceAll(std::move(text), "\n", "<br/>");
}

} // namespace fc::inline foundation::StringUtils
