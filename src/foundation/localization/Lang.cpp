/*
 * Keeps one language's table of texts and turns a key and parameters into a finished text. Texts
 * are normalized once, when the table is replaced, and their placeholders are filled at each
 * lookup. Filling can look up further texts, so t(), filter() and fill() call each other in a
 * circle, and two counters shared by the nested calls bound its depth and its breadth. The number
 * formats take their separators from the same table.
 */
#include "foundation/localization/Lang.h"

#include "foundation/utils/StringUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "platform/runtime/Utf8.h"

#include <cstdlib>

namespace fc::inline foundation {

namespace {

constexpr char32_t noBreakSpace = 0xA0;
constexpr int deepestNesting = 8;
/// Each text may take several others, so depth alone would let a short table grow without end.
constexpr int mostTextsTaken = 64;
constexpr std::string_view nameCharacters = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
// Drops the leading dot: a key may contain one, a filter's name may not.
constexpr std::string_view filterCharacters = nameCharacters.substr(1);

/// Keeps a line from breaking before French punctuation, or inside a number whose separator is a space.
std::string normalized(const std::string& text)
{
    // Decoded to whole characters, so that the one before a punctuation mark can be replaced by
    // index.
    std::u32string characters = Utf8::decode(StringUtils::replaceAll(text, "\r\n", "\n"));
    for (std::size_t i = 1; i < characters.size(); ++i)
        if (std::u32string_view(U":!?%;").find(characters[i]) != characters.npos && Utf8::isSpace(characters[i - 1]))
            characters[i - 1] = noBreakSpace;
    // A text of a single space, such as a number separator, has no punctuation after it for the
    // loop to find, so it is converted here.
    return Utf8::encode(text == " " ? std::u32string(1, noBreakSpace) : characters);
}

bool madeOf(const std::string& text, std::string_view characters)
{
    return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

} // namespace

Lang::Lang(std::string language, const Value& texts)
{
    // A constructor does not reach a subclass's override, and the qualified name makes that plain.
    Lang::change(std::move(language), texts);
    // Two filters capture this object, which is one reason a Lang must not be copied. NumberShort
    // still reaches an override of numberShort(), as it is called only when a text is filled.
    setFilters({{"Number", [this](const Value& value) { return number(value.toNumber()); }},
                {"NumberShort", [this](const Value& value) { return numberShort(value.toNumber()); }},
                {"Time", [](const Value& value) { return TimeUtils::clock(value.toNumber()); }}});
}

std::string Lang::deviceLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* setting = std::getenv(variable); setting && *setting)
            return *setting >= 'a' && *setting <= 'z' ? std::string(setting).substr(0, 2) : "en";
    return "en";
}

void Lang::change(std::string language, const Value& texts)
{
    language_ = std::move(language);
    texts_.clear();
    for (const auto& [key, text] : texts.record())
        texts_.emplace(key, normalized(text.textOr()));
}

void Lang::setFilters(const Filters& filters)
{
    for (const auto& [name, function] : filters)
        filters_[name] = function;
}

// An empty text counts as missing here, though has() finds its key. The view points into the
// table, so it must not outlive the next change().
std::string_view Lang::textOr(std::string_view key, std::string_view fallback) const
{
    const auto found = texts_.find(key);
    return found == texts_.end() || found->second.empty() ? fallback : found->second;
}

std::string Lang::t(std::string_view key, const Value& params) const
{
    if (const std::string_view text = textOr(key, {}); !text.empty())
        return filter(std::string(text), params);
    if (missingListener)
        missingListener(key);
    return "!{" + std::string(key) + "}";
}

std::string Lang::st(std::string_view fallback, std::string_view key, const Value& params) const
{
    return has(key) ? t(key, params) : std::string(fallback);
}

std::string Lang::number(double value) const
{
    return StringUtils::numberFormat(value, textOr("lib.number.decimal", "."), textOr("lib.number.separator", ","));
}

std::string Lang::numberShort(double value) const
{
    return StringUtils::numberFormatShort(value, textOr("lib.number.decimal", "."), textOr("lib.number.k", "k"),
                                          textOr("lib.number.m", "M"));
}

std::string Lang::fill(const std::string& name, const std::string& filterName, const Value& params) const
{
    const Value& value = params[name];
    // A parameter of that name goes before a text of the table. Past the limit the placeholder is
    // written back as it stood, which ends the growth.
    if (value.isNothing() && filterName == "Lang")
        return ++textsTaken_ <= mostTextsTaken ? t(name, params) : "{" + name + ":Lang}";
    if (value.isNothing())
        return "";
    const auto function = filters_.find(filterName);
    // An unknown filter is ignored, and the parameter appears in its plain form.
    return function == filters_.end() ? value.toText() : function->second(value);
}

std::string Lang::filter(const std::string& text, const Value& params) const
{
    // A text that names itself would never end.
    if (nesting_ >= deepestNesting)
        return text;
    // Only the outermost call resets the count, so all the nested texts draw on one allowance.
    if (nesting_++ == 0)
        textsTaken_ = 0;
    std::string filled;
    std::size_t done = 0;
    try {
        for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
            // In "{a {name}" the first brace meets another "{" before any "}", so it stays plain
            // text and the search goes on to the second.
            const std::size_t end = text.find_first_of("{}", at + 1);
            if (end == text.npos || text[end] != '}')
                continue;
            const auto parts = StringUtils::split(text.substr(at + 1, end - at - 1), ":");
            const bool filtered = parts.size() == 2 && madeOf(parts[1], filterCharacters);
            if (madeOf(parts[0], nameCharacters) && (parts.size() == 1 || filtered)) {
                filled += text.substr(done, at - done) + fill(parts[0], filtered ? parts[1] : "", params);
                done = end + 1;
            }
        }
    } catch (...) {
        // A filter has failed, and the text is shown as it was written.
        filled.clear();
        done = 0;
    }
    // Reached after a caught exception too, so the depth always returns to what it was on entry.
    --nesting_;
    return filled + text.substr(done);
}

} // namespace fc::inline foundation
