/*
 * Turns a small part of HTML into plain text and the runs that say how its stretches look.
 * parseHtml() goes through the input once: at each position it tries to take a tag, then an
 * entity, and otherwise copies one byte. A stack holds the looks of the open tags, and a tag ends
 * the current run before it changes that stack.
 */
#include "platform/scene/text/Html.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Utf8.h"

namespace fc::scene {
namespace {

constexpr double largestSize = 200;

/// Consumes the entity that the text begins with, if it is a known one.
std::optional<char32_t> takeEntity(std::string_view& html)
{
    static constexpr std::pair<std::string_view, char32_t> named[] = {
        {"&amp;", '&'},   {"&lt;", '<'},   {"&gt;", '>'},   {"&quot;", '"'},
        {"&apos;", '\''}, {"&#39;", '\''}, {"&nbsp;", 0xA0}};
    for (const auto& [entity, character] : named) {
        if (html.starts_with(entity)) {
            html.remove_prefix(entity.size());
            return character;
        }
    }
    return std::nullopt;
}

/// Consumes the tag that the text begins with, and gives what stands between its brackets in lower case.
std::optional<std::string> takeTag(std::string_view& html)
{
    // A '<' opens a tag only before a slash or a letter, so "a < b" keeps its sign.
    const auto opensTag = [](char next) { return next == '/' || ((next | 0x20) >= 'a' && (next | 0x20) <= 'z'); };
    if (html.size() < 2 || html[0] != '<' || !opensTag(html[1]))
        return std::nullopt;
    const std::size_t end = html.find('>');
    if (end == html.npos)
        return std::nullopt;
    std::string tag = Utf8::toLower(html.substr(1, end - 1));
    html.remove_prefix(end + 1);
    return tag;
}

/// The tag from the start of an attribute's value on.
std::string valueOf(std::string_view tag, std::string_view attribute)
{
    const std::size_t at = tag.find(attribute);
    if (at == tag.npos)
        return {};
    // The result may still hold the closing quote and later attributes, so parseInt() has to stop
    // by itself. The clamp turns npos, when no value follows, into an empty string instead of an
    // exception.
    return std::string(tag.substr(std::min(tag.find_first_not_of("=\"' #", at + attribute.size()), tag.size())));
}

RichText::Look lookInside(std::string_view name, std::string_view tag, RichText::Look look)
{
    look.bold |= name == "b";
    look.italic |= name == "i";
    look.underline |= name == "u" || name == "a";
    if (name == "font") {
        if (const double color = parseInt("0x" + valueOf(tag, "color")); color >= 0)
            look.color = toUint32(color) & white;
        if (const double size = parseInt(valueOf(tag, "size")); size > 0)
            look.size = std::min(size, largestSize);
    }
    return look;
}

} // namespace

RichText parseHtml(std::string_view html)
{
    RichText result;
    std::vector<RichText::Look> open(1);
    // Runs join without gaps and none is empty: "a<b>b</b>c" gives 0 to 1 plain, 1 to 2 bold and 2
    // to 3 plain.
    const auto endRun = [&] {
        const std::size_t start = result.runs.empty() ? 0 : result.runs.back().end;
        if (start < result.text.size())
            result.runs.push_back({start, result.text.size(), open.back()});
    };

    while (!html.empty()) {
        if (const auto tag = takeTag(html)) {
            const bool closes = tag->starts_with('/');
            const std::string name = tag->substr(closes, tag->find_first_of(" /", closes) - closes);
            endRun();
            if (name == "br" || (name == "p" && closes && !html.empty()))
                result.text += '\n';
            // The bottom look is never popped, so open.back() stays valid after surplus closing
            // tags. Unknown tags push an unchanged look, which gives their closing tags something
            // to pop.
            if (closes && open.size() > 1)
                open.pop_back();
            else if (!closes && name != "br" && !tag->ends_with('/'))
                open.push_back(lookInside(name, *tag, open.back()));
        } else if (const auto character = takeEntity(html)) {
            // The character is not read again, so "&amp;lt;" gives the text "&lt;".
            Utf8::append(result.text, *character);
        } else {
            result.text += html.front();
            html.remove_prefix(1);
        }
    }
    endRun();
    return result;
}

} // namespace fc::scene
