/*
 * Cuts, joins, checks and formats text for display, and takes URLs apart. Lengths and cuts go
 * through Utf8, so a character of several bytes is neither counted twice nor split, while
 * searching and replacing work on bytes. The number formats start from numberText() and then edit
 * its digits as text. Many functions lean on the edge cases of repeat(), split() and replaceAll(),
 * so a change to those three reaches the rest.
 */
#include "foundation/utils/StringUtils.h"

#include "foundation/utils/MathUtils.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Url.h"
#include "platform/runtime/Utf8.h"

#include <algorithm>

namespace fc::inline foundation::StringUtils {

namespace {

// Signed, so that normalize() and padNumber() can subtract it and go below 0.
int lengthOf(std::string_view text)
{
    return static_cast<int>(Utf8::length(text));
}

std::string_view afterLast(std::string_view text, char mark)
{
    // Without the mark rfind() gives npos, and npos + 1 wraps to 0, so the text is returned whole.
    return text.substr(text.rfind(mark) + 1);
}

bool within(char32_t character, char32_t first, char32_t last)
{
    return character >= first && character <= last;
}

// The C0 and C1 controls and the line and paragraph separators, which break or garble the line that shows a name.
bool isControl(char32_t character)
{
    return character < U' ' || within(character, 0x7F, 0x9F) || character == 0x2028 || character == 0x2029;
}

// Embeddings, overrides and isolates change the order of the letters after them, beyond the name, in a table row or
// a sentence that holds it. The marks (U+200E, U+200F, U+061C) only act as a letter of their direction would.
bool reorders(char32_t character)
{
    return within(character, 0x202A, 0x202E) || within(character, 0x2066, 0x2069);
}

// White space, and the characters that are drawn as nothing (zero-width spaces and joiners, fillers, variation
// selectors, tags) or as an empty cell. A name may hold them, but not be made of them alone.
bool showsNothing(char32_t character)
{
    constexpr std::u32string_view single = U"\u00AD\u034F\u061C\u3164\u2800\uFEFF\uFFA0";
    return Utf8::isSpace(character) || single.find(character) != single.npos || within(character, 0x115F, 0x1160) ||
           within(character, 0x17B4, 0x17B5) || within(character, 0x180B, 0x180F) ||
           within(character, 0x200B, 0x200F) || within(character, 0x202A, 0x202E) ||
           within(character, 0x2060, 0x206F) || within(character, 0xFE00, 0xFE0F) ||
           within(character, 0xFFF0, 0xFFF8) || within(character, 0x1BCA0, 0x1BCA3) ||
           within(character, 0x1D173, 0x1D17A) || within(character, 0xE0000, 0xE0FFF);
}

} // namespace

std::string trim(std::string_view text)
{
    return Utf8::trim(text);
}

std::string joinSentences(std::string_view lead, std::string_view text)
{
    const std::string kept = Utf8::trim(lead);
    if (kept.empty())
        return std::string(text);
    // The marks that end a sentence or a lead in the game's languages, the Persian question mark among them.
    static constexpr std::u32string_view ends = U".!?:\u2026\u061F\u06D4";
    const std::u32string characters = Utf8::decode(kept);
    // "Error" and "No gold" give "Error: No gold", while "Failed." gives "Failed. No gold". The
    // lead is compared in decoded characters because some of the marks take more than one byte.
    const bool ended = ends.find(characters.back()) != std::u32string_view::npos;
    return kept + (ended ? " " : ": ") + std::string(text);
}

std::optional<std::string> keptName(std::string_view typed, std::size_t shortest, std::size_t longest)
{
    std::string name = Utf8::trim(typed);
    // Both limits are checked against characters after trimming. An empty name is refused even
    // when `shortest` is 0, since all_of() is true of no characters.
    const std::u32string characters = Utf8::decode(name);
    // A name that shows nothing leaves an empty cell where the club or guild should be, and cannot be told apart.
    const bool refused = characters.size() < shortest || characters.size() > longest ||
                         std::ranges::any_of(characters, isControl) || std::ranges::any_of(characters, reorders) ||
                         std::ranges::all_of(characters, showsNothing);
    if (refused)
        return std::nullopt;
    return name;
}

std::string repeat(std::string_view text, int count)
{
    std::string repeated;
    // A count of 0 or less gives an empty text, which normalize() and padNumber() need when there
    // is nothing to fill.
    for (; count > 0; --count)
        repeated += text;
    return repeated;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text. addSlashes() puts in a quote for a quote, and
    // would never end if the new one were found again. An empty `from` changes nothing.
    for (std::size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to)
{
    // Unlike in replaceAll(), an empty `from` is found at the start, so `to` is put in front.
    if (const std::size_t at = text.find(from); at != text.npos)
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b". The rest is added after the loop, so there is at least one
    // piece even for an empty text or separator; parseUrl() takes the first unchecked.
    for (std::size_t at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> wrap(std::vector<std::string> texts, std::string_view prefix, std::string_view suffix)
{
    for (auto& text : texts)
        text.insert(0, prefix).append(suffix);
    return texts;
}

std::string ucfirst(std::string_view text)
{
    return Utf8::toUpper(Utf8::substr(text, 0, 1)) + Utf8::substr(text, 1);
}

std::string addSlashes(std::string text)
{
    return replaceAll(std::move(text), "\"", "\\\"");
}

Value& stringifyValues(Value& value)
{
    if (value.isList())
        std::ranges::for_each(value.editList(), stringifyValues);
    else if (!value.isRecord())
        value = value.toText();
    for (const auto& field : value.record())
        stringifyValues(value.slot(field.key));
    return value;
}

std::string truncate(std::string_view text, int length, std::string_view suffix, double suffixPosition)
{
    if (lengthOf(text) <= length)
        return std::string(text);
    const int suffixLength = lengthOf(suffix);
    const bool atEnd = suffixPosition >= 1;
    // At the end, length 10 and "..." keep 10 - 3 = 7 characters. At position 0.5 they keep
    // ceil(5) - 1 = 4 in front, and the tail then has 4 + 1 - 3 = 2.
    const int head =
        std::max(0, atEnd ? length - suffixLength : toInt32(std::ceil(length * suffixPosition)) - suffixLength / 2);
    const int tail = atEnd ? 0 : std::clamp(head + 1 - suffixLength, 0, lengthOf(text));
    return Utf8::substr(text, 0, head).append(suffix) + Utf8::substr(text, lengthOf(text) - tail);
}

std::string normalize(std::string_view text, int length, std::string_view filler, std::string_view suffix,
                      double suffixPosition)
{
    // At most one half has work to do: a long text makes the count negative, so nothing is filled,
    // and a short one passes truncate() unchanged. The count is of fillers, so one of a single
    // character fits the length.
    return truncate(text, length, suffix, suffixPosition) + repeat(filler, length - lengthOf(text));
}

std::string roundNumber(double number, unsigned decimals)
{
    const double factor = MathUtils::pow(10, decimals);
    const std::string text = numberText(roundHalfUp(number * factor) / factor);
    const std::size_t point = text.find('.');
    // The division can leave digits beyond those wanted, and they are cut here. No zeros are
    // added: 2.5 stays "2.5".
    return point == text.npos ? text : text.substr(0, point + 1 + decimals);
}

std::string numberFormat(double number, std::string_view decimal, std::string_view separator)
{
    // The sign is put back at the end, so that it does not count as a digit in the grouping.
    std::string text = numberText(std::abs(number));
    std::size_t end = std::min(text.find_first_not_of("0123456789"), text.size());
    // The decimal mark goes in before the separators. With "," and "." for the two, 1234.5 becomes
    // "1.234,5"; the other way round, the first "." found would be a separator.
    text = replaceFirst(std::move(text), ".", decimal);
    // For 1234567 the separators go in at 4 and then at 1. Working from the right keeps the places
    // still to come valid, and stopping at 3 leaves none in front of the first digit.
    while (end > 3)
        text.insert(end -= 3, separator);
    return (number < 0 ? "-" : "") + text;
}

std::string numberFormatShort(double number, std::string_view decimal, std::string_view thousands,
                              std::string_view millions)
{
    const auto written = [&](double whole, double hundredths, std::string_view suffix) {
        // Below one hundredth the fraction is left out: 1500 gives "1.50K", but 1005 gives "1K".
        const std::string fraction = hundredths >= 1 ? std::string(decimal) + padNumber(std::floor(hundredths), 2) : "";
        return ((number < 0 ? "-" : "") + numberText(whole) + fraction).append(suffix);
    };
    const double units = std::floor(std::abs(number));
    // Whole thousands decide the unit, so 999999 stays "999.99K" and does not round up to a
    // million.
    const double kilos = std::floor(units / 1000);
    if (kilos >= 1000)
        return written(std::floor(kilos / 1000), std::fmod(kilos, 1000) / 10, millions);
    if (kilos >= 1)
        return written(kilos, std::fmod(units, 1000) / 10, thousands);
    return written(units, (std::abs(number) - units) * 100, "");
}

std::string padNumber(double number, int width)
{
    std::string text = numberText(number);
    // The zeros go in after the sign: -5 at width 3 becomes "-05". A number wider than that is
    // left as it is.
    return text.insert(number < 0 ? 1 : 0, repeat("0", width - lengthOf(text)));
}

std::string addParametersToUrl(std::string url, const Record& parameters,
                               const std::function<std::string(std::string_view)>& encoder)
{
    for (const auto& [key, value] : parameters)
        url = Url::withQuery(url, key + "=" + (encoder ? encoder(value.toText()) : value.toText()));
    return url;
}

Record getParametersFromUrl(std::string_view url)
{
    Record parameters;
    for (const auto& piece : split(afterLast(afterLast(url, '/'), '?'), "&"))
        if (const auto parts = split(piece, "="); parts.size() > 1)
            parameters.set(parts[0], Url::decodeComponent(parts[1]));
    return parameters;
}

ParsedUrl parseUrl(std::string_view url)
{
    const auto parts = split(url, "://");
    // Without "://" the whole text is the scheme and the path is empty.
    return {parts[0], parts.size() > 1 ? split(parts[1], "?")[0] : "", getParametersFromUrl(url)};
}

} // namespace fc::inline foundation::StringUtils
